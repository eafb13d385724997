#pragma once

#include "linux/file_manager_bookmarks.h"
#include "linux/gio_mounts.h"
#include "linux/letter_table_store.h"
#include "platform/network_drives.h"

#include <QString>

#include <chrono>
#include <mutex>

namespace nasdock {

// Drive letters on GVfs: a letter is a GVfs mount of smb://server/share, made through the GIO
// API (gio_mounts.h), and a line of the letter table in the user's profile (LetterTableStore)
// with a file-manager bookmark "Music (Z:) – Office" (FileManagerBookmarks). The share is
// mounted at the appliance's address (smb://192.0.2.20/Music), never at its name.
// A letter is connected while its share is mounted, remembered while only its line exists.
//
// Passwords reach GVfs through a GMountOperation answering its password request (user name =
// the share's name) and are kept nowhere: not in the table, the bookmarks, a keyring, the
// environment or a log. The table is written atomically and read tolerantly: a line that is not
// an entry is skipped (reported once per table) and kept as it is when the table is written.
class LinuxNetworkDrives final : public NetworkDrives {
public:
    // tablePath / bookmarksPath empty: the files in the user's configuration folder.
    explicit LinuxNetworkDrives(QString tablePath = {}, QString bookmarksPath = {});

    std::vector<DriveLetterEntry> Connections() override;
    std::uint32_t LogicalDrives() override;
    UniversalName GetUniversalName(QChar letter) override;
    int AddConnection(QChar letter, const QString &uncPath, const std::optional<SecretText> &password,
                      bool updateProfile, const ApplianceIdentity &appliance) override;
    int CancelConnection(QChar letter, bool updateProfile, bool force) override;
    QString LocalPath(QChar letter) override;

    // Mounts the remembered letters that are not connected. Shares that want a password are left
    // remembered: they are mounted on first use (the file manager asks for the password then);
    // so are the shares of a server that does not take a connection within
    // kServerAnswerTimeout.
    std::vector<QChar> RestoreConnections(const std::vector<ApplianceInfo> &found) override;
    static constexpr std::chrono::milliseconds kServerAnswerTimeout{2000};
    static constexpr quint16 kSmbPort = 445;

    // Seconds a mount or unmount may take.
    static constexpr int kMountTimeoutSeconds = nasdock::kMountTimeoutSeconds;

    static QString DefaultTablePath();
    static QString DefaultBookmarksPath();

private:
    // A restored letter's line in the new form, and its bookmark at its address now.
    void Remember(const DriveLetterEntry &entry, const RestoreTarget &target);
    // "Music (Z:) – Office": the folder, its letter and its appliance.
    static QString BookmarkLabel(const DriveLetterEntry &entry);
    void RemoveBookmark(const DriveLetterEntry &entry);

    LetterTableStore table_;
    FileManagerBookmarks bookmarks_;
    // Connections of this process change the table one at a time.
    std::recursive_mutex mutex_;
};

} // namespace nasdock
