#include "linux/linux_network_drives.h"

#include "linux/gio_mounts.h"
#include "linux/server_probe.h"
#include "platform/smb_url.h"
#include "records/folder_label.h"

#include <algorithm>
#include <future>
#include <map>
#include <mutex>

namespace nasdock {

namespace {

bool IsLetter(QChar letter)
{
    return letter >= u'A' && letter <= u'Z';
}

} // namespace

LinuxNetworkDrives::LinuxNetworkDrives(QString tablePath, QString bookmarksPath)
    : table_(std::move(tablePath)),
      bookmarks_(std::move(bookmarksPath))
{
}

QString LinuxNetworkDrives::DefaultTablePath()
{
    return LetterTableStore::DefaultPath();
}

QString LinuxNetworkDrives::DefaultBookmarksPath()
{
    return FileManagerBookmarks::DefaultPath();
}

std::vector<DriveLetterEntry> LinuxNetworkDrives::Connections()
{
    std::lock_guard lock(mutex_);
    return table_.Read().entries;
}

std::uint32_t LinuxNetworkDrives::LogicalDrives()
{
    std::uint32_t mask = 0;
    for (const DriveLetterEntry &entry : Connections()) {
        if (IsShareMounted(entry.uncPath))
            mask |= 1u << (entry.letter.unicode() - u'A');
    }
    return mask;
}

NetworkDrives::UniversalName LinuxNetworkDrives::GetUniversalName(QChar letter)
{
    if (!IsLetter(letter))
        return {win_error::kBadDevice, {}};
    for (const DriveLetterEntry &entry : Connections()) {
        if (entry.letter == letter) {
            const bool connected = IsShareMounted(entry.uncPath);
            return {connected ? win_error::kSuccess : win_error::kConnectionUnavail, entry.uncPath};
        }
    }
    return {win_error::kNotConnected, {}};
}

int LinuxNetworkDrives::AddConnection(QChar letter, const QString &uncPath, const std::optional<QString> &password,
                                      bool updateProfile)
{
    if (!IsLetter(letter))
        return win_error::kBadDevice;
    const QStringList parts = UncPathParts(uncPath);
    if (parts.size() != 2)
        return win_error::kBadNetName; // a letter stands for a whole share
    const QByteArray uri = SmbUrl(uncPath);

    std::lock_guard lock(mutex_);
    LetterTableStore::Table table = table_.Read();
    for (const DriveLetterEntry &entry : table.entries) {
        if (entry.letter != letter)
            continue;
        // The letter is taken, unless it is remembered for this same share (reconnecting).
        if (entry.uncPath.compare(uncPath, Qt::CaseInsensitive) != 0 || IsShareMounted(entry.uncPath))
            return win_error::kAlreadyAssigned;
    }

    const int result = MountShare(uri, parts.at(1), password);
    if (result != win_error::kSuccess)
        return result;

    // Record the letter: a new line, or the remembered one kept as it is.
    const bool remembered = std::any_of(table.entries.begin(), table.entries.end(),
                                        [&](const DriveLetterEntry &entry) { return entry.letter == letter; });
    if (!remembered) {
        DriveLetterEntry entry{letter, uncPath, {}};
        if (updateProfile)
            entry.flags.append(kPersistentFlag.toString());
        table.lines.append(*FormatDriveLetterLine(entry));
        if (!table_.Write(table, table.lines)) {
            UnmountShare(uri, false);
            return win_error::kExtendedError;
        }
    }
    bookmarks_.Add(uri, FolderLabel(parts.at(1), letter));
    return win_error::kSuccess;
}

int LinuxNetworkDrives::CancelConnection(QChar letter, bool updateProfile, bool force)
{
    if (!IsLetter(letter))
        return win_error::kBadDevice;
    std::lock_guard lock(mutex_);
    LetterTableStore::Table table = table_.Read();
    const auto found = std::find_if(table.entries.begin(), table.entries.end(),
                                    [&](const DriveLetterEntry &entry) { return entry.letter == letter; });
    if (found == table.entries.end())
        return win_error::kNotConnected;
    const DriveLetterEntry entry = *found;
    const QByteArray uri = SmbUrl(entry.uncPath);

    // Another letter for the same share keeps the mount.
    const bool shared = std::any_of(table.entries.begin(), table.entries.end(), [&](const DriveLetterEntry &other) {
        return other.letter != letter && other.uncPath.compare(entry.uncPath, Qt::CaseInsensitive) == 0;
    });
    if (!shared && !uri.isEmpty()) {
        const int result = UnmountShare(uri, force);
        if (result != win_error::kSuccess)
            return result;
    }

    // The line goes (always: a letter without its mount is not kept without "update profile"
    // either, as nothing restores a connection that is not remembered).
    (void)updateProfile;
    QStringList lines;
    for (const QString &line : table.lines) {
        const std::optional<DriveLetterEntry> parsed = ParseDriveLetterLine(line);
        if (!parsed || parsed->letter != letter)
            lines.append(line);
    }
    if (!table_.Write(table, lines))
        return win_error::kExtendedError;
    const QStringList parts = UncPathParts(entry.uncPath);
    if (parts.size() == 2)
        bookmarks_.Remove(uri, FolderLabel(parts.at(1), letter));
    return win_error::kSuccess;
}

QString LinuxNetworkDrives::LocalPath(QChar letter)
{
    for (const DriveLetterEntry &entry : Connections()) {
        if (entry.letter == letter) {
            QString path;
            if (IsShareMounted(entry.uncPath, &path))
                return path;
            return {};
        }
    }
    return {};
}

std::vector<QChar> LinuxNetworkDrives::RestoreConnections()
{
    std::vector<DriveLetterEntry> waiting;
    for (const DriveLetterEntry &entry : Connections()) {
        if (entry.flags.contains(kPersistentFlag.toString()) && UncPathParts(entry.uncPath).size() == 2 &&
            !IsShareMounted(entry.uncPath))
            waiting.push_back(entry);
    }

    // Every server is asked at once whether it is there, and its letters are mounted as soon as
    // it answers. One that is away keeps its letters remembered for the next start: mounting its
    // shares would hold the mounts' one lock, and with it every look-up of the letters, until the
    // mount gives up.
    std::map<QString, std::vector<DriveLetterEntry>> byServer;
    for (const DriveLetterEntry &entry : waiting)
        byServer[UncPathParts(entry.uncPath).at(0).toLower()].push_back(entry);
    std::vector<std::future<std::vector<QChar>>> servers;
    for (auto &[server, entries] : byServer) {
        servers.push_back(std::async(std::launch::async, [&entries = entries] {
            std::vector<QChar> mounted;
            if (!AcceptsConnection(UncPathParts(entries.front().uncPath).at(0), kSmbPort, kServerAnswerTimeout))
                return mounted;
            for (const DriveLetterEntry &entry : entries) {
                if (MountShare(SmbUrl(entry.uncPath), UncPathParts(entry.uncPath).at(1), std::nullopt) ==
                    win_error::kSuccess)
                    mounted.push_back(entry.letter);
            }
            return mounted;
        }));
    }
    std::vector<QChar> mounted;
    for (auto &server : servers) {
        const std::vector<QChar> letters = server.get();
        mounted.insert(mounted.end(), letters.begin(), letters.end());
    }
    // In the table's order.
    std::vector<QChar> restored;
    for (const DriveLetterEntry &entry : waiting) {
        if (std::find(mounted.begin(), mounted.end(), entry.letter) != mounted.end())
            restored.push_back(entry.letter);
    }
    return restored;
}

} // namespace nasdock
