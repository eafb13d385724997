/*
 * Each class implements one platform interface in memory, so the code under test needs no disk,
 * network or desktop. The file system and the HTTP client give fixed failures or empty answers.
 * The shell, the shares and the shortcuts answer from public fields that a test fills in
 * beforehand, and the shell and the shortcuts also keep what they were asked to do for the test to
 * read afterwards. Nothing is locked, so calls and reads must not overlap between threads.
 */
#pragma once

// Recording fakes of the platform services around the window: administration pages that never
// answer, the desktop shell, the shares of every appliance, the desktop links and empty files.

#include "platform/file_system.h"
#include "platform/http_client.h"
#include "platform/network_shares.h"
#include "platform/shell.h"
#include "platform/shortcuts.h"
#include "records/appliance_info.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace nasdock::testing {

// A record of an appliance with only its name and address.
inline ApplianceInfo NamedRecord(const QString &name, const QString &ip)
{
    // The address is stored as the text given, unparsed, and every other field keeps its default.
    ApplianceInfo record;
    record.deviceName = name;
    record.ipText = ip;
    return record;
}

// A file system with nothing in it: every path is missing, nothing can be made.
class NoFiles final : public FileSystem {
public:
    // The output pointers are left unwritten, so a caller must look at the result before it reads
    // them.
    int Kind(const QString &, FileKind *, qint64 *) override { return win_error::kPathNotFound; }
    int CreateFolder(const QString &) override { return win_error::kPathNotFound; }
    int List(const QString &, std::vector<Entry> *) override { return win_error::kPathNotFound; }
    std::unique_ptr<Reader> OpenRead(const QString &, int *error) override
    {
        *error = win_error::kPathNotFound;
        return nullptr;
    }
    std::unique_ptr<Writer> CreateNew(const QString &, int *error) override
    {
        *error = win_error::kPathNotFound;
        return nullptr;
    }
    int RemoveFile(const QString &) override { return win_error::kPathNotFound; }
    int RenameNew(const QString &, const QString &) override { return win_error::kPathNotFound; }
    int Modified(const QString &, QDateTime *) override { return win_error::kPathNotFound; }
    std::optional<QString> LinkTarget(const QString &) override { return std::nullopt; }
    std::optional<QString> CanonicalPath(const QString &) override { return std::nullopt; }
};

// An appliance that never answers its administration pages.
class SilentHttpClient final : public HttpClient {
public:
    // Neither callback is called: the caller gets a default-constructed response and no piece of a
    // body.
    HttpResponse Get(const HttpRequest &, const WantBody &, const BodyPiece &) override { return {}; }
};

class FakeShell final : public Shell {
public:
    void OpenUrl(const QString &url) override { opened << url; }
    void Run(const QString &program, const QStringList &arguments) override { runs.push_back({program, arguments}); }
    QString DefaultBrowserEntry() override
    {
        // Counted so that a test can tell one lookup from repeated ones.
        ++browserLookups;
        return browserEntry;
    }
    // An exact, case-sensitive match. Run does not ask this and records programs that are not in
    // the list too.
    bool IsRunnable(const QString &program) override { return runnable.contains(program); }

    QString browserEntry;
    QStringList runnable;
    int browserLookups = 0;
    QStringList opened;
    std::vector<std::pair<QString, QStringList>> runs;
};

// Every appliance shares the same folders, open to guests.
class FakeNetworkShares final : public NetworkShares {
public:
    int GetResourceInformation(const NetResourceNode &resource, NetResourceNode &out) override
    {
        out = resource;
        // Set after the copy, which would otherwise put back the provider the caller passed in.
        out.provider = QString::fromUtf16(kWindowsNetworkProvider);
        return win_error::kSuccess;
    }
    std::unique_ptr<Enumeration> OpenEnum(const NetResourceNode &container, int *error) override
    {
        *error = win_error::kSuccess;
        // The listing gets its own copy of folders, so a later change to the field does not affect
        // an enumeration already open.
        return std::make_unique<Listing>(container.remoteName, folders);
    }
    int TestAccess(const QString &) override { return win_error::kSuccess; }

    QStringList folders{QStringLiteral("Shared Files"), QStringLiteral("config"), QStringLiteral("Music")};

private:
    class Listing final : public Enumeration {
    public:
        Listing(QString server, QStringList names) : server_(std::move(server)), names_(std::move(names)) {}
        int Next(NetResourceNode &entry) override
        {
            // With the three default folders, three calls succeed, and the fourth and later ones
            // end here with entry untouched.
            if (next_ >= names_.size())
                return win_error::kNoMoreItems;
            entry = NetResourceNode{};
            entry.displayType = kDisplayTypeShare;
            entry.usage = kUsageConnectable;
            entry.remoteName = server_ + u'\\' + names_.at(next_++);
            entry.provider = QString::fromUtf16(kWindowsNetworkProvider);
            return win_error::kSuccess;
        }

    private:
        QString server_;
        QStringList names_;
        qsizetype next_ = 0;
    };
};

class FakeShortcuts final : public Shortcuts {
public:
    bool Create(const QString &name, const QUrl &target) override
    {
        // A second link of the same name replaces the first one's target.
        links[name] = target;
        return true;
    }
    // True only when a link of that name existed.
    bool Remove(const QString &name) override { return links.erase(name) > 0; }
    bool Exists(const QString &name) override { return links.count(name) > 0; }

    std::map<QString, QUrl> links;
};

} // namespace nasdock::testing
