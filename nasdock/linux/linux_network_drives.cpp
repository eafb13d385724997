#include "linux/linux_network_drives.h"

#include "linux/gio_mounts.h"
#include "linux/server_probe.h"
#include "platform/smb_url.h"
#include "platform/work_threads.h"
#include "records/folder_label.h"

#include <algorithm>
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
    // Read without the lock of the changes: the table is replaced whole, and a change may wait
    // for a mount for half a minute.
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

int LinuxNetworkDrives::AddConnection(QChar letter, const QString &uncPath, const std::optional<SecretText> &password,
                                      bool updateProfile, const ApplianceIdentity &appliance)
{
    if (!IsLetter(letter))
        return win_error::kBadDevice;
    const QStringList parts = UncPathParts(uncPath);
    if (parts.size() != 2)
        return win_error::kBadNetName; // a letter stands for a whole share
    const QByteArray uri = SmbAddressUrl(uncPath);
    if (uri.isEmpty())
        return win_error::kBadNetPath;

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
    DriveLetterEntry entry{letter, uncPath, {}, appliance};
    if (!remembered) {
        if (updateProfile)
            entry.flags.append(kPersistentFlag.toString());
        const std::optional<QString> line = FormatDriveLetterLine(entry);
        if (!line || !table_.Write(table, table.lines + QStringList{*line})) {
            UnmountShare(uri, false);
            return win_error::kExtendedError;
        }
    }
    bookmarks_.Add(uri, BookmarkLabel(entry));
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
    RemoveBookmark(entry);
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

std::vector<QChar> LinuxNetworkDrives::RestoreConnections(const std::vector<ApplianceInfo> &found)
{
    // Each remembered letter that is not connected, with where its appliance answers now.
    std::vector<std::pair<DriveLetterEntry, RestoreTarget>> waiting;
    for (const DriveLetterEntry &entry : Connections()) {
        if (!entry.flags.contains(kPersistentFlag.toString()) || UncPathParts(entry.uncPath).size() != 2)
            continue;
        const std::optional<RestoreTarget> target = RestoreTargetOf(entry, found);
        if (target && !IsShareMounted(target->uncPath))
            waiting.emplace_back(entry, *target);
    }

    // Every appliance is asked at once whether it takes a connection, and its letters are
    // mounted as soon as it does. One that does not keeps its letters remembered for the next
    // start: mounting its shares would hold the mounts' one lock until the mount gives up.
    std::map<QString, std::vector<std::pair<DriveLetterEntry, RestoreTarget>>> byAddress;
    for (const auto &letter : waiting)
        byAddress[UncPathParts(letter.second.uncPath).at(0)].push_back(letter);
    std::vector<const decltype(byAddress)::value_type *> servers;
    for (const auto &server : byAddress)
        servers.push_back(&server);
    std::vector<std::vector<QChar>> mountedBy(servers.size());
    RunEach(servers.size(), [&](std::size_t server) {
        const auto &[address, letters] = *servers[server];
        if (!AcceptsConnection(address, kSmbPort, kServerAnswerTimeout))
            return;
        for (const auto &[entry, target] : letters) {
            if (MountShare(SmbAddressUrl(target.uncPath), UncPathParts(target.uncPath).at(1), std::nullopt) !=
                win_error::kSuccess)
                continue;
            mountedBy[server].push_back(entry.letter);
            Remember(entry, target);
        }
    });
    std::vector<QChar> mounted;
    for (const std::vector<QChar> &letters : mountedBy)
        mounted.insert(mounted.end(), letters.begin(), letters.end());
    // In the table's order.
    std::vector<QChar> restored;
    for (const auto &[entry, target] : waiting) {
        if (std::find(mounted.begin(), mounted.end(), entry.letter) != mounted.end())
            restored.push_back(entry.letter);
    }
    return restored;
}

void LinuxNetworkDrives::Remember(const DriveLetterEntry &entry, const RestoreTarget &target)
{
    DriveLetterEntry now = entry;
    now.uncPath = target.uncPath;
    now.appliance = target.appliance;
    std::lock_guard lock(mutex_);
    if (now != entry) {
        // The line is written in the new form (address, MAC and name) in place of the old one.
        LetterTableStore::Table table = table_.Read();
        const std::optional<QString> line = FormatDriveLetterLine(now);
        QStringList lines;
        bool replaced = false;
        for (const QString &old : table.lines) {
            const std::optional<DriveLetterEntry> parsed = ParseDriveLetterLine(old);
            if (line && parsed && *parsed == entry && !replaced) {
                lines.append(*line);
                replaced = true;
            } else {
                lines.append(old);
            }
        }
        if (!replaced || !table_.Write(table, lines))
            return;
        RemoveBookmark(entry);
    }
    bookmarks_.Add(SmbUrl(now.uncPath), BookmarkLabel(now));
}

QString LinuxNetworkDrives::BookmarkLabel(const DriveLetterEntry &entry)
{
    const QStringList parts = UncPathParts(entry.uncPath);
    const QString folder = parts.size() == 2 ? FolderLabel(parts.at(1), entry.letter) : QString();
    // The appliance's name makes the address readable; a name from the network goes into the
    // user's bookmarks file as one line of plain words.
    QString name = entry.appliance.deviceName;
    for (QChar &c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u' ';
    }
    name = name.simplified();
    return name.isEmpty() ? folder : folder + QStringLiteral(" \u2013 ") + name;
}

void LinuxNetworkDrives::RemoveBookmark(const DriveLetterEntry &entry)
{
    const QByteArray uri = SmbUrl(entry.uncPath);
    if (uri.isEmpty())
        return;
    const QString label = BookmarkLabel(entry);
    bookmarks_.Remove(uri, label);
    // A line written before the appliance's name was part of the label, too.
    const QStringList parts = UncPathParts(entry.uncPath);
    if (parts.size() == 2 && FolderLabel(parts.at(1), entry.letter) != label)
        bookmarks_.Remove(uri, FolderLabel(parts.at(1), entry.letter));
}

} // namespace nasdock
