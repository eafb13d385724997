#include "linux/linux_network_shares.h"

#include "linux/smb_session.h"
#include "platform/smb_url.h"

#include <cerrno>
#include <cstring>

namespace nasdock {

namespace {

class SmbEnumeration final : public NetworkShares::Enumeration {
public:
    SmbEnumeration(SMBCCTX *context, SMBCFILE *dir, QString server)
        : context_(context),
          dir_(dir),
          server_(std::move(server))
    {
    }
    ~SmbEnumeration() override
    {
        std::lock_guard lock(SmbLock());
        SmbClient()->getFunctionClosedir(context_)(context_, dir_);
    }

    int Next(NetResourceNode &entry) override
    {
        std::lock_guard lock(SmbLock());
        for (;;) {
            errno = 0;
            const smbc_dirent *dirent = SmbClient()->getFunctionReaddir(context_)(context_, dir_);
            if (!dirent)
                return errno == 0 ? win_error::kNoMoreItems : LinuxNetworkShares::ErrorFromErrno(errno);
            if (dirent->smbc_type != SMBC_FILE_SHARE)
                continue; // printers, IPC$: not disk shares
            const QString name = QString::fromUtf8(dirent->name, qstrnlen(dirent->name, dirent->namelen));
            entry = NetResourceNode{};
            entry.scope = kResourceGlobalNet;
            entry.type = kResourceTypeDisk;
            entry.displayType = kDisplayTypeShare;
            entry.usage = kUsageConnectable;
            entry.remoteName = QStringLiteral("\\\\") + server_ + u'\\' + name;
            entry.comment = QString::fromUtf8(dirent->comment, qstrnlen(dirent->comment, dirent->commentlen));
            entry.provider = QString::fromUtf16(kWindowsNetworkProvider);
            return win_error::kSuccess;
        }
    }

private:
    SMBCCTX *context_;
    SMBCFILE *dir_;
    QString server_;
};

} // namespace

int LinuxNetworkShares::ErrorFromErrno(int error)
{
    switch (error) {
    case 0: return win_error::kSuccess;
    case EACCES:
    case EPERM:
        // A logon refused or a share closed to guests: the share wants its password.
        return win_error::kInvalidPassword;
    case ENOENT:
    case ENODEV: return win_error::kBadNetName;
    case ENOTDIR: return win_error::kPathNotFound;
    case ECONNREFUSED:
    case ECONNRESET:
    case EHOSTUNREACH:
    case ENETUNREACH:
    case ETIMEDOUT:
    case EHOSTDOWN: return win_error::kBadNetPath;
    case ENOMEM: return win_error::kNotEnoughMemory;
    case EINVAL: return win_error::kInvalidParameter;
    case EBUSY: return win_error::kNetworkBusy;
    default: return win_error::kUnexpectedNetworkError;
    }
}

namespace {

// The address of a server resource: its path by address (\\192.0.2.20), or its network name when
// that is an address itself; empty otherwise. A name is never looked up: whoever answers it on the
// network is not necessarily the appliance that answered the search.
QString ServerAddress(const NetResourceNode &server)
{
    for (const QString &path : {server.localName, server.remoteName}) {
        const QStringList parts = UncPathParts(path);
        if (parts.size() == 1 && IsIpv4Address(parts.first()))
            return parts.first();
    }
    return {};
}

} // namespace

int LinuxNetworkShares::GetResourceInformation(const NetResourceNode &resource, NetResourceNode &out)
{
    if (UncPathParts(resource.remoteName).size() != 1 || ServerAddress(resource).isEmpty())
        return win_error::kBadNetPath;
    out = resource;
    out.scope = kResourceGlobalNet;
    out.type = kResourceTypeDisk;
    out.displayType = kDisplayTypeServer;
    out.usage = kUsageContainer;
    out.provider = QString::fromUtf16(kWindowsNetworkProvider);
    return win_error::kSuccess;
}

std::unique_ptr<NetworkShares::Enumeration> LinuxNetworkShares::OpenEnum(const NetResourceNode &container, int *error)
{
    int ignored = 0;
    int &result = error ? *error : ignored;
    const QStringList parts = UncPathParts(container.remoteName);
    // Only a server's shares are listed: folders inside a share are not part of the tree.
    if (parts.size() != 1) {
        result = win_error::kInvalidParameter;
        return nullptr;
    }
    const QString address = ServerAddress(container);
    if (address.isEmpty()) {
        result = win_error::kBadNetPath;
        return nullptr;
    }
    SMBCCTX *context = ThreadSmbContext(&result);
    if (!context)
        return nullptr;
    const QByteArray url = SmbAddressUrl(QStringLiteral("\\\\") + address);
    std::unique_lock lock(SmbLock());
    SMBCFILE *dir = SmbClient()->getFunctionOpendir(context)(context, url.constData());
    if (!dir) {
        result = ErrorFromErrno(errno);
        return nullptr;
    }
    lock.unlock();
    result = win_error::kSuccess;
    // The folders keep the server's network name (what the user reads).
    return std::make_unique<SmbEnumeration>(context, dir, parts.first());
}

namespace {

// The smb:// URL of a folder \\address\share[\folder] (with at least the share) and the calling
// thread's context to ask it with; null with the error in *error when there is neither.
SMBCCTX *FolderUrl(const QString &uncPath, QByteArray *url, int *error)
{
    if (UncPathParts(uncPath).size() < 2) {
        *error = win_error::kBadNetName;
        return nullptr;
    }
    *url = SmbAddressUrl(uncPath);
    if (url->isEmpty()) {
        *error = win_error::kBadNetPath;
        return nullptr;
    }
    return ThreadSmbContext(error);
}

} // namespace

int LinuxNetworkShares::TestAccess(const QString &uncPath)
{
    QByteArray url;
    int error = win_error::kSuccess;
    SMBCCTX *context = FolderUrl(uncPath, &url, &error);
    if (!context)
        return error;
    std::lock_guard lock(SmbLock());
    SMBCFILE *dir = SmbClient()->getFunctionOpendir(context)(context, (url + '/').constData());
    if (!dir)
        return ErrorFromErrno(errno);
    SmbClient()->getFunctionClosedir(context)(context, dir);
    return win_error::kSuccess;
}

int LinuxNetworkShares::GetShareSpace(const QString &uncPath, Space &space)
{
    if (UncPathParts(uncPath).size() != 2)
        return win_error::kBadNetName;
    QByteArray url;
    int error = win_error::kSuccess;
    SMBCCTX *context = FolderUrl(uncPath, &url, &error);
    if (!context)
        return error;
    struct statvfs sizes {};
    {
        std::lock_guard lock(SmbLock());
        if (SmbClient()->getFunctionStatVFS(context)(context, url.data(), &sizes) != 0)
            return ErrorFromErrno(errno);
    }
    // The library fills in the server's allocation units as they come: f_bsize holds the bytes
    // of a sector, f_frsize the sectors of a unit (f_blocks and f_bavail count units).
    const quint64 block = quint64(sizes.f_bsize) * (sizes.f_frsize != 0 ? sizes.f_frsize : 1);
    space.free = quint64(sizes.f_bavail) * block;
    space.total = quint64(sizes.f_blocks) * block;
    return win_error::kSuccess;
}

} // namespace nasdock
