/*
 * Carries out file operations on two kinds of path: those of this computer through system calls,
 * network paths through libsmbclient. The public methods look at the path, pick the matching
 * helper and turn errno into win_error codes, so that callers deal with one set of errors. Share
 * operations use the calling thread's context and hold SmbLock around the library's calls; readers
 * and writers keep the context that opened their file. A rename that must not replace anything is
 * left to the kernel where it can do that, and otherwise goes through a placeholder file made with
 * this class's own methods.
 */
#include "linux/linux_file_system.h"

#include "linux/linux_copy_workers.h"
#include "linux/smb_session.h"
#include "platform/smb_url.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace nasdock {

namespace {

using Entry = FileSystem::Entry;

// Pipes, devices, sockets and links looked at without following them all count as Other.
FileKind KindOfMode(mode_t mode)
{
    if (S_ISDIR(mode))
        return FileKind::Folder;
    return S_ISREG(mode) ? FileKind::File : FileKind::Other;
}

// The error of a call that creates something: a missing part of the path is the path's error, an
// argument refused is the name.
int CreateError(int error)
{
    // Both numbers mean something else in ErrorFromErrno, where ENOENT is a missing file and
    // EINVAL a bad parameter, so they are sorted out first.
    if (error == ENOENT)
        return win_error::kPathNotFound;
    return error == EINVAL ? win_error::kInvalidName : LinuxFileSystem::ErrorFromErrno(error);
}

// Writes all of data with writeSome(part, length), which writes some of it and returns how much,
// or -1 with errno set.
template <typename WriteSome> int WriteAll(const char *data, qint64 size, WriteSome writeSome)
{
    while (size > 0) {
        const ssize_t n = writeSome(data, size);
        // A write that takes nothing and reports no error would repeat for ever, so 0 is told as a
        // full disk. A part taken is normal: of 10 bytes with 6 written, the next round offers the
        // 4 at data + 6.
        if (n <= 0)
            return LinuxFileSystem::ErrorFromErrno(n < 0 ? errno : ENOSPC);
        data += n;
        size -= n;
    }
    return win_error::kSuccess;
}

// ---- this computer ----

class LocalReader final : public FileSystem::Reader {
public:
    explicit LocalReader(int fd) : fd_(fd) {}
    ~LocalReader() override { ::close(fd_); }

    qint64 Read(char *data, qint64 size, int *error) override
    {
        // Only an interrupted read is tried again. A result of 0 is the end of the file and is
        // passed on as it is.
        for (;;) {
            const ssize_t n = ::read(fd_, data, size_t(size));
            if (n >= 0)
                return n;
            if (errno != EINTR) {
                *error = LinuxFileSystem::ErrorFromErrno(errno);
                return -1;
            }
        }
    }

private:
    int fd_;
};

class LocalWriter final : public FileSystem::Writer {
public:
    explicit LocalWriter(int fd) : fd_(fd) {}
    ~LocalWriter() override
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int Write(const char *data, qint64 size) override
    {
        // The interrupted write is repeated in here, because WriteAll takes any -1 as final.
        return WriteAll(data, size, [this](const char *part, qint64 length) {
            ssize_t n;
            do
                n = ::write(fd_, part, size_t(length));
            while (n < 0 && errno == EINTR);
            return n;
        });
    }
    int Close() override
    {
        // fd_ is emptied first, so that the destructor does not close the same number again when
        // it may already belong to another file. EINTR counts as success because Linux has
        // released the descriptor by then. To be called once: a second call would close -1 and
        // report an error.
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0 || errno == EINTR ? win_error::kSuccess : LinuxFileSystem::ErrorFromErrno(errno);
    }

private:
    int fd_;
};

int LocalKind(const QByteArray &path, FileKind *kind, qint64 *size)
{
    struct stat st {};
    // stat follows links, so a link to a folder is a Folder here while LocalList gives it as
    // Other. A link that leads nowhere ends as kFileNotFound.
    if (::stat(path.constData(), &st) != 0)
        return errno == ENOTDIR ? win_error::kPathNotFound : LinuxFileSystem::ErrorFromErrno(errno);
    *kind = KindOfMode(st.st_mode);
    if (size)
        *size = st.st_size;
    return win_error::kSuccess;
}

// When a file was last written, from its status.
QDateTime ModifiedOf(const struct stat &st)
{
    // Whole milliseconds, the rest cut off: 10 s and 123456789 ns give 10123.
    return QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
}

int LocalList(const QByteArray &path, std::vector<Entry> *entries)
{
    DIR *dir = ::opendir(path.constData());
    if (!dir)
        return LinuxFileSystem::ErrorFromErrno(errno);
    const int dirFd = ::dirfd(dir);
    int result = win_error::kSuccess;
    for (;;) {
        // readdir returns null at the end and on an error alike, and only errno tells them apart,
        // so it is cleared before each call. After an error the entries read so far stay in the
        // list.
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry) {
            if (errno != 0)
                result = LinuxFileSystem::ErrorFromErrno(errno);
            break;
        }
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat link {};
        struct stat target {};
        Entry listed{QFile::decodeName(name)};
        // An entry that vanished after readdir fails here and stays listed with nothing but its
        // name filled in.
        if (::fstatat(dirFd, entry->d_name, &link, AT_SYMLINK_NOFOLLOW) == 0) {
            listed.kind = KindOfMode(link.st_mode);
            const struct stat *told = &link;
            // A link counts as what it points to, except a folder: a tree is not left through it.
            if (S_ISLNK(link.st_mode) && ::fstatat(dirFd, entry->d_name, &target, 0) == 0 && S_ISREG(target.st_mode)) {
                // Size and time have to come from the target too, since a link's own size is the
                // length of the path it holds. A link to a folder or to nothing stays Other with
                // size -1.
                listed.kind = FileKind::File;
                told = &target;
            }
            listed.size = listed.kind == FileKind::File ? qint64(told->st_size) : -1;
            listed.modified = ModifiedOf(*told);
        }
        entries->push_back(std::move(listed));
    }
    ::closedir(dir);
    return result;
}

std::unique_ptr<FileSystem::Reader> LocalOpenRead(const QByteArray &path, int *error)
{
    // Not blocking at the opening, so that a pipe put in a file's place cannot hang the copy.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        *error = LinuxFileSystem::ErrorFromErrno(errno);
        return nullptr;
    }
    // The open descriptor is examined, not the path, so the file checked is the file that will be
    // read. A folder can be opened with O_RDONLY as well and is refused here just like a pipe.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *error = win_error::kAccessDenied;
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, 0);
    return std::make_unique<LocalReader>(fd);
}

// A rename without replacing where the file system has one; kNotSupported where it has not.
int LocalRenameNoReplace(const QByteArray &from, const QByteArray &to)
{
    // The kernel looks for the name and renames in one step, so a file that appears under the new
    // name at the last moment is not overwritten.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return win_error::kSuccess;
    if (errno == EEXIST)
        return win_error::kFileExists;
    // A file system without the flag answers EINVAL, a kernel without the call ENOSYS. RenameNew
    // takes this result as the sign to go through localRename_.
    if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)
        return win_error::kNotSupported;
    return LinuxFileSystem::ErrorFromErrno(errno);
}

int LocalRename(const QString &from, const QString &to)
{
    // Replaces a file that has the new name, so a caller that must not lose one has to make sure
    // of the name beforehand.
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0
               ? win_error::kSuccess
               : LinuxFileSystem::ErrorFromErrno(errno);
}

// ---- the appliances ----

class SmbReader final : public FileSystem::Reader {
public:
    // The file belongs to the context it was opened with, so that one is kept for reading and
    // closing instead of asking for the current thread's.
    SmbReader(SMBCCTX *context, SMBCFILE *file) : context_(context), file_(file) {}
    ~SmbReader() override
    {
        std::lock_guard lock(SmbLock());
        SmbClient()->getFunctionClose(context_)(context_, file_);
    }
    qint64 Read(char *data, qint64 size, int *error) override
    {
        // Held for a single read, which lets other threads make their calls between two reads of a
        // long file.
        std::lock_guard lock(SmbLock());
        const ssize_t n = SmbClient()->getFunctionRead(context_)(context_, file_, data, size_t(size));
        if (n < 0)
            *error = LinuxFileSystem::ErrorFromErrno(errno);
        return n;
    }

private:
    SMBCCTX *context_;
    SMBCFILE *file_;
};

class SmbWriter final : public FileSystem::Writer {
public:
    SmbWriter(SMBCCTX *context, SMBCFILE *file) : context_(context), file_(file) {}
    ~SmbWriter() override
    {
        // An error of this close is lost. A caller that must know whether the contents arrived
        // calls Close itself.
        if (file_)
            Close();
    }
    int Write(const char *data, qint64 size) override
    {
        return WriteAll(data, size, [this](const char *part, qint64 length) {
            // Locked for each part and not for the whole Write, so a large block does not hold up
            // the other threads until its end.
            std::lock_guard lock(SmbLock());
            return SmbClient()->getFunctionWrite(context_)(context_, file_, part, size_t(length));
        });
    }
    int Close() override
    {
        std::lock_guard lock(SmbLock());
        // Emptied even when the close then fails, so that the destructor does not close the file a
        // second time.
        SMBCFILE *file = std::exchange(file_, nullptr);
        return SmbClient()->getFunctionClose(context_)(context_, file) == 0 ? win_error::kSuccess
                                                                            : LinuxFileSystem::ErrorFromErrno(errno);
    }

private:
    SMBCCTX *context_;
    SMBCFILE *file_;
};

// The smb:// address of a network path and the calling thread's context; the error when the path
// names no file of a share or libsmbclient cannot be used.
int SmbTarget(const QString &path, QByteArray *url, SMBCCTX **context)
{
    // A server and a share are the least a path needs: \\nas has one part and is refused,
    // \\nas\media has two and passes. SmbKind relies on this when it reads parts 0 and 1.
    if (UncPathParts(path).size() < 2)
        return win_error::kInvalidName;
    *url = SmbUrl(path);
    int error = win_error::kSuccess;
    *context = ThreadSmbContext(&error);
    return error;
}

int SmbKind(const QString &path, FileKind *kind, qint64 *size)
{
    QByteArray url;
    SMBCCTX *context = nullptr;
    if (const int error = SmbTarget(path, &url, &context))
        return error;
    struct stat st {};
    int error = 0;
    {
        // errno is kept in error at once, as later calls may change it. The lock ends with this
        // block because the second question below takes it again.
        std::lock_guard lock(SmbLock());
        if (SmbClient()->getFunctionStat(context)(context, url.constData(), &st) != 0)
            error = errno;
    }
    if (error == 0) {
        *kind = KindOfMode(st.st_mode);
        if (size)
            *size = st.st_size;
        return win_error::kSuccess;
    }
    if (error != ENOENT)
        return LinuxFileSystem::ErrorFromErrno(error);
    // Nothing there: in a share that exists, or the share itself is missing.
    const QStringList parts = UncPathParts(path);
    // For \\nas\media\a\b.txt this asks for \\nas\media. If that is missing too, the answer is
    // kBadNetName; if it is there, only the file is missing and the answer is kFileNotFound.
    const QByteArray shareUrl = SmbUrl(u"\\\\"_qs + parts.at(0) + u'\\' + parts.at(1));
    std::lock_guard lock(SmbLock());
    if (SmbClient()->getFunctionStat(context)(context, shareUrl.constData(), &st) != 0)
        return errno == ENOENT ? win_error::kBadNetName : LinuxFileSystem::ErrorFromErrno(errno);
    return win_error::kFileNotFound;
}

int SmbCreateFolder(const QString &path)
{
    QByteArray url;
    SMBCCTX *context = nullptr;
    if (const int error = SmbTarget(path, &url, &context))
        return error;
    std::lock_guard lock(SmbLock());
    if (SmbClient()->getFunctionMkdir(context)(context, url.constData(), 0755) == 0)
        return win_error::kSuccess;
    return errno == EEXIST ? win_error::kAlreadyExists : CreateError(errno);
}

int SmbList(const QString &path, std::vector<Entry> *entries)
{
    QByteArray url;
    SMBCCTX *context = nullptr;
    if (const int error = SmbTarget(path, &url, &context))
        return error;
    SMBCFILE *dir = nullptr;
    {
        std::lock_guard lock(SmbLock());
        dir = SmbClient()->getFunctionOpendir(context)(context, url.constData());
        if (!dir)
            return LinuxFileSystem::ErrorFromErrno(errno);
    }
    int result = win_error::kSuccess;
    for (;;) {
        // Taken anew for each entry, so a long listing leaves room for other threads' calls in
        // between.
        std::lock_guard lock(SmbLock());
        errno = 0;
        // With each entry's size and time from the listing: a copy's sweep need not open the
        // files other copies are writing.
        struct stat st {};
        const libsmb_file_info *entry = SmbClient()->getFunctionReaddirPlus2(context)(context, dir, &st);
        if (!entry) {
            if (errno != 0)
                result = LinuxFileSystem::ErrorFromErrno(errno);
            break;
        }
        const QString name = QString::fromUtf8(entry->name);
        if (name == u"." || name == u"..")
            continue;
        const FileKind kind = KindOfMode(st.st_mode);
        entries->push_back({name, kind, kind == FileKind::File ? qint64(st.st_size) : -1, ModifiedOf(st)});
    }
    // The loop's lock ended with its last round. The folder is closed after a failed listing too,
    // and the first error stays the result.
    std::lock_guard lock(SmbLock());
    SmbClient()->getFunctionClosedir(context)(context, dir);
    return result;
}

// libsmbclient's rename, which removes a file it finds under the new name and renames again.
int SmbRename(const QString &from, const QString &to)
{
    QByteArray fromUrl;
    QByteArray toUrl;
    SMBCCTX *context = nullptr;
    if (const int error = SmbTarget(from, &fromUrl, &context))
        return error;
    // Both calls run on the same thread and ask for its context, so the one left in context serves
    // both sides of the rename.
    if (const int error = SmbTarget(to, &toUrl, &context))
        return error;
    std::lock_guard lock(SmbLock());
    if (SmbClient()->getFunctionRename(context)(context, fromUrl.constData(), context, toUrl.constData()) == 0)
        return win_error::kSuccess;
    return errno == EEXIST ? win_error::kFileExists : LinuxFileSystem::ErrorFromErrno(errno);
}

// Opens a file of a share: the file, or null with libsmbclient's errno in *cause, or with 0 there
// and the error in *error when the path names no file of a share.
SMBCFILE *SmbOpen(const QString &path, int flags, SMBCCTX **context, int *error, int *cause)
{
    QByteArray url;
    *cause = 0;
    // With an error from here *cause stays 0, which tells the callers that *error already holds
    // the reason and must not be overwritten.
    if ((*error = SmbTarget(path, &url, context)))
        return nullptr;
    std::lock_guard lock(SmbLock());
    SMBCFILE *file = SmbClient()->getFunctionOpen(*context)(*context, url.constData(), flags, 0644);
    if (!file)
        *cause = errno;
    return file;
}

} // namespace

// Gives the general meaning; callers that need another test errno first. EEXIST, for one, is
// kAlreadyExists here, but kFileExists when CreateNew or a rename meets a taken name. Anything not
// listed, such as ENOTEMPTY from removing a folder that still has contents, becomes kGenFailure.
int LinuxFileSystem::ErrorFromErrno(int error)
{
    switch (error) {
    case 0: return win_error::kSuccess;
    case ENOENT: return win_error::kFileNotFound;
    case ENOTDIR: return win_error::kPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR: return win_error::kAccessDenied;
    case EEXIST: return win_error::kAlreadyExists;
    case EROFS: return win_error::kWriteProtect;
    case ENOSPC:
    case EDQUOT: return win_error::kDiskFull;
    case ENAMETOOLONG: return win_error::kFileNameTooLong;
    case EILSEQ: return win_error::kInvalidName;
    case ENOMEM: return win_error::kNotEnoughMemory;
    case EINVAL: return win_error::kInvalidParameter;
    // libsmbclient uses ENODEV for a share that does not exist.
    case ENODEV: return win_error::kBadNetName;
    case EBUSY: return win_error::kNetworkBusy;
    case ECONNREFUSED:
    case EHOSTUNREACH:
    case ENETUNREACH:
    case ETIMEDOUT:
    case EHOSTDOWN: return win_error::kBadNetPath;
    // These tell of a connection that was lost, those above of a server that could not be reached.
    case ECONNRESET:
    case ECONNABORTED:
    case ENETRESET:
    case ENOTCONN:
    case EPIPE: return win_error::kNetNameDeleted;
    default: return win_error::kGenFailure;
    }
}

int LinuxFileSystem::Kind(const QString &path, FileKind *kind, qint64 *size)
{
    return IsNetworkPath(path) ? SmbKind(path, kind, size) : LocalKind(QFile::encodeName(path), kind, size);
}

int LinuxFileSystem::CreateFolder(const QString &path)
{
    if (IsNetworkPath(path)) {
        SettleShares();
        return SmbCreateFolder(path);
    }
    // The mode is the widest one; the process's umask takes away what the user does not want
    // given.
    if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0)
        return win_error::kSuccess;
    return errno == EEXIST ? win_error::kAlreadyExists : CreateError(errno);
}

int LinuxFileSystem::List(const QString &folder, std::vector<Entry> *entries)
{
    if (!IsNetworkPath(folder))
        return LocalList(QFile::encodeName(folder), entries);
    SettleShares();
    return SmbList(folder, entries);
}

std::unique_ptr<FileSystem::Reader> LinuxFileSystem::OpenRead(const QString &path, int *error)
{
    if (!IsNetworkPath(path))
        return LocalOpenRead(QFile::encodeName(path), error);
    SettleShares();
    SMBCCTX *context = nullptr;
    int cause = 0;
    SMBCFILE *file = SmbOpen(path, O_RDONLY, &context, error, &cause);
    if (!file) {
        // Without a cause the path or the context was refused, and SmbOpen has already put that
        // error in place.
        if (cause)
            *error = ErrorFromErrno(cause);
        return nullptr;
    }
    return std::make_unique<SmbReader>(context, file);
}

std::unique_ptr<FileSystem::Writer> LinuxFileSystem::CreateNew(const QString &path, int *error)
{
    if (!IsNetworkPath(path)) {
        // O_EXCL makes the test for a taken name and the creation one step, so two programs cannot
        // both get the file. A link of that name counts as taken even when it leads nowhere.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            *error = errno == EEXIST ? win_error::kFileExists : CreateError(errno);
            return nullptr;
        }
        return std::make_unique<LocalWriter>(fd);
    }
    SettleShares();
    SMBCCTX *context = nullptr;
    int cause = 0;
    SMBCFILE *file = SmbOpen(path, O_WRONLY | O_CREAT | O_EXCL, &context, error, &cause);
    if (!file) {
        if (!cause)
            return nullptr;
        // A folder of that name is refused as a folder, not as a taken name: it is one all the same.
        FileKind kind = FileKind::Other;
        // EACCES can also mean that the folder around it may not be written to, so the path is
        // looked up: if something is there the name is taken, if not CreateError gives
        // kAccessDenied. The lookup is left out for other causes, and EEXIST needs none.
        const bool taken = cause == EEXIST || ((cause == EISDIR || cause == EACCES) &&
                                               SmbKind(path, &kind, nullptr) == win_error::kSuccess);
        *error = taken ? win_error::kFileExists : CreateError(cause);
        return nullptr;
    }
    return std::make_unique<SmbWriter>(context, file);
}

std::unique_ptr<CopyWorkers> LinuxFileSystem::StartCopyWorkers(int count)
{
    // A benchmark or a test chooses how many (0: none).
    bool chosen = false;
    // When the variable is unset or not a number, chosen stays false and count is used. With 0 or
    // less Start returns null, as it does when no helper can be started.
    const int wanted = qEnvironmentVariableIntValue("NASDOCK_COPY_WORKERS", &chosen);
    return LinuxCopyWorkers::Start(chosen ? wanted : count);
}

int LinuxFileSystem::RemoveFile(const QString &path)
{
    return RemovePath(path, false);
}

int LinuxFileSystem::RemoveFolder(const QString &path)
{
    return RemovePath(path, true);
}

int LinuxFileSystem::RemovePath(const QString &path, bool folder)
{
    if (!IsNetworkPath(path)) {
        const QByteArray local = QFile::encodeName(path);
        // unlink removes a link itself and leaves its target alone. rmdir takes only an empty
        // folder, so the contents have to be removed first.
        return (folder ? ::rmdir(local.constData()) : ::unlink(local.constData())) == 0 ? win_error::kSuccess
                                                                                        : ErrorFromErrno(errno);
    }
    QByteArray url;
    SMBCCTX *context = nullptr;
    if (const int error = SmbTarget(path, &url, &context))
        return error;
    std::lock_guard lock(SmbLock());
    const auto remove = folder ? SmbClient()->getFunctionRmdir(context) : SmbClient()->getFunctionUnlink(context);
    return remove(context, url.constData()) == 0 ? win_error::kSuccess : ErrorFromErrno(errno);
}

int LinuxFileSystem::RenameNew(const QString &from, const QString &to)
{
    // Neither kind of rename can move a file between this computer and a share, so a mixed pair is
    // refused before anything is touched.
    if (IsNetworkPath(from) != IsNetworkPath(to))
        return win_error::kInvalidParameter;
    if (IsNetworkPath(from)) {
        SettleShares();
        // SmbRename alone would remove a file that already has the new name, so shares always go
        // through shareRename_.
        return shareRename_.RenameNew(from, to);
    }
    const int renamed = LocalRenameNoReplace(QFile::encodeName(from), QFile::encodeName(to));
    // Only kNotSupported leads to the second way. Other results are final, above all kFileExists,
    // which must not be followed by another try.
    return renamed == win_error::kNotSupported ? localRename_.RenameNew(from, to) : renamed;
}

int LinuxFileSystem::RenameToUnique(const QString &from, const QString &to)
{
    if (IsNetworkPath(from) != IsNetworkPath(to))
        return win_error::kInvalidParameter;
    if (IsNetworkPath(from))
        SettleShares();
    // This replaces a file called to, so the caller has to pass a name that nobody else uses.
    return RenameReplacing(from, to);
}

int LinuxFileSystem::RenameReplacing(const QString &from, const QString &to)
{
    // Only from decides which rename is used: a mixed pair must have been turned away before, as
    // RenameToUnique does.
    return IsNetworkPath(from) ? SmbRename(from, to) : LocalRename(from, to);
}

// The rename is handed in because it differs between local files and shares; the other steps
// choose by the path they get. They hold this, so they may be used only while the object exists
// and stays at its address.
PlaceholderRename::Steps LinuxFileSystem::PlaceholderSteps(std::function<int(const QString &, const QString &)> rename)
{
    return {[this](const QString &path) {
                int error = win_error::kSuccess;
                // CreateNew fails on a taken name, so the empty file claims the name for this
                // rename. It is closed explicitly, not by the destructor, so that an error of the
                // close becomes the step's result.
                std::unique_ptr<Writer> placeholder = CreateNew(path, &error);
                return placeholder ? placeholder->Close() : error;
            },
            std::move(rename), [this](const QString &path) { return RemoveFile(path); },
            [this](const QString &path, FileKind *kind, qint64 *size) { return Kind(path, kind, size); },
            [this](const QString &path, QDateTime *modified) { return Modified(path, modified); }};
}

// Called before a share is listed or a file or folder there is opened, created or renamed. Kind,
// Modified and the removals go ahead without it.
void LinuxFileSystem::SettleShares()
{
    if (shareRename_.HasLeft())
        shareRename_.RemoveLeft();
}

int LinuxFileSystem::Modified(const QString &path, QDateTime *modified)
{
    struct stat st {};
    if (!IsNetworkPath(path)) {
        // Follows links, so the time is that of the file a link points to, as LocalList gives it
        // for links to files.
        if (::stat(QFile::encodeName(path).constData(), &st) != 0)
            return ErrorFromErrno(errno);
        *modified = ModifiedOf(st);
        return win_error::kSuccess;
    }
    QByteArray url;
    SMBCCTX *context = nullptr;
    if (const int error = SmbTarget(path, &url, &context))
        return error;
    std::lock_guard lock(SmbLock());
    if (SmbClient()->getFunctionStat(context)(context, url.constData(), &st) != 0)
        return ErrorFromErrno(errno);
    *modified = ModifiedOf(st);
    return win_error::kSuccess;
}

std::optional<QString> LinuxFileSystem::LinkTarget(const QString &path)
{
    if (IsNetworkPath(path))
        return std::nullopt;
    const QFileInfo info(path);
    if (!info.isSymLink())
        return std::nullopt;
    // Follows a chain to its end: with a pointing to b and b to c, the answer for a is c. When the
    // end does not exist this is empty, and the target of the first link is given instead.
    const QString end = info.canonicalFilePath();
    return end.isEmpty() ? info.symLinkTarget() : end;
}

std::optional<QString> LinuxFileSystem::CanonicalPath(const QString &path)
{
    if (IsNetworkPath(path))
        return std::nullopt;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // The canonical path is empty when nothing exists there; the caller then gets no value instead
    // of an empty path it might take for a real one.
    return canonical.isEmpty() ? std::nullopt : std::optional<QString>(canonical);
}

} // namespace nasdock
