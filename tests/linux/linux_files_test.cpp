// The files the drive letters and shortcuts leave in the user's profile, without a network:
// GIO runs on its local file system only, so every share counts as not mounted.

#include "linux/file_manager_bookmarks.h"
#include "linux/linux_file_system.h"
#include "linux/linux_network_drives.h"
#include "linux/linux_shell.h"
#include "linux/linux_shortcuts.h"
#include "records/mapped_drive.h"
#include "shares/drive_mapping.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>

namespace nasdock {
namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

TEST(LinuxShortcuts, NamesStayInTheDesktopFolder)
{
    struct Case {
        QString name, file;
    };
    for (const Case &c : std::vector<Case>{
             {u"Music on Office (Corvantis) (Z)"_qs, u"Music on Office (Corvantis) (Z)"_qs},
             {u"../../.bashrc"_qs, u".._.._.bashrc"_qs},
             {u"a/b on Office (Corvantis) (Z)"_qs, u"a_b on Office (Corvantis) (Z)"_qs},
             {u"line\nbreak"_qs, u"line_break"_qs},
             {QStringLiteral("nul") + QChar(0) + u"x"_qs, u"nul_x"_qs},
             {u"."_qs, u"_."_qs},
             {u".."_qs, u"_.."_qs},
             {QString(), u"_"_qs},
         })
        EXPECT_EQ(LinuxShortcuts::SafeFileName(c.name), c.file) << c.name.toStdString();

    QTemporaryDir desktop;
    LinuxShortcuts shortcuts(desktop.path());
    const QString name = u"Shared Files on Office (Corvantis) (Z)"_qs;
    ASSERT_TRUE(shortcuts.Create(name, QUrl::fromEncoded("smb://Office/Shared%20Files")));
    EXPECT_EQ(ReadAll(desktop.path() + u"/Shared Files on Office (Corvantis) (Z).desktop"_qs),
              QByteArray("[Desktop Entry]\nType=Link\nName=Shared Files on Office (Corvantis) (Z)\n"
                         "URL=smb://office/Shared%20Files\nIcon=folder-remote\n"));
    EXPECT_TRUE(shortcuts.Exists(name));
    EXPECT_TRUE(shortcuts.Remove(name));
    EXPECT_FALSE(shortcuts.Exists(name));
    EXPECT_TRUE(shortcuts.Remove(name)); // a missing link is no error

    // A name with a line break cannot add keys to the entry.
    EXPECT_EQ(LinuxShortcuts::LinkFile(u"x\nExec=evil"_qs, QUrl(u"smb://a/b"_qs)),
              QByteArray("[Desktop Entry]\nType=Link\nName=x\\nExec=evil\nURL=smb://a/b\nIcon=folder-remote\n"));
}

TEST(LinuxNetworkDrives, TableIsReadTolerantlyAndNeverLost)
{
    qputenv("GIO_USE_VFS", "local");
    QTemporaryDir config;
    const QString table = config.path() + u"/drive-letters"_qs;
    const QString bookmarks = config.path() + u"/bookmarks"_qs;
    WriteAll(table, "Y\t\\\\Office\\Shared Files\tpersistent\n"
                    "garbage line\n"
                    "Z\t\\\\Office\\Music\tpersistent\n"
                    "Q\tnot a path\t\n");
    WriteAll(bookmarks, "file:///home/me/Documents\nsmb://Office/Music Music (Z:)\n");
    LinuxNetworkDrives drives(table, bookmarks);

    ASSERT_EQ(drives.Connections().size(), 2u);
    // Remembered, not mounted: not a drive, and not free either.
    EXPECT_EQ(drives.LogicalDrives(), 0u);
    EXPECT_EQ(drives.GetUniversalName(u'Z').error, win_error::kConnectionUnavail);
    EXPECT_EQ(drives.GetUniversalName(u'Z').uncPath, u"\\\\Office\\Music");
    EXPECT_EQ(drives.GetUniversalName(u'X').error, win_error::kNotConnected);
    EXPECT_EQ(drives.GetUniversalName(u'1').error, win_error::kBadDevice);
    EXPECT_EQ(drives.LocalPath(u'Z'), QString());
    // A letter remembered for another share is taken.
    EXPECT_EQ(drives.AddConnection(u'Z', u"\\\\192.0.2.20\\Other"_qs, std::nullopt, true, {}),
              win_error::kAlreadyAssigned);
    EXPECT_EQ(drives.AddConnection(u'X', u"\\\\Office"_qs, std::nullopt, true, {}), win_error::kBadNetName);
    // A share is mounted at an address, never at a name someone on the network answers to.
    EXPECT_EQ(drives.AddConnection(u'X', u"\\\\Office\\Music"_qs, std::nullopt, true, {}), win_error::kBadNetPath);

    // Forgetting Z keeps every other line, the ones it cannot read included.
    EXPECT_EQ(drives.CancelConnection(u'Z', true, false), win_error::kSuccess);
    EXPECT_EQ(ReadAll(table), QByteArray("Y\t\\\\Office\\Shared Files\tpersistent\ngarbage line\nQ\tnot a path\t\n"));
    EXPECT_EQ(ReadAll(bookmarks), QByteArray("file:///home/me/Documents\n"));
    EXPECT_EQ(drives.CancelConnection(u'Z', true, false), win_error::kNotConnected);
}

TEST(LinuxNetworkDrives, LargeFilesOfTheUserAreKeptWhole)
{
    qputenv("GIO_USE_VFS", "local");
    QTemporaryDir config;
    // A bookmarks file of over 1 MiB: every line stays when a bookmark comes and goes.
    const QString bookmarksPath = config.path() + u"/bookmarks"_qs;
    QByteArray many;
    for (int i = 0; many.size() < 2 * 1024 * 1024; ++i)
        many += "file:///home/me/folder-" + QByteArray::number(i) + " Folder " + QByteArray::number(i) + '\n';
    WriteAll(bookmarksPath, many);
    FileManagerBookmarks bookmarks(bookmarksPath);
    ASSERT_TRUE(bookmarks.Add("smb://Office/Music", u"Music (Z:)"_qs));
    EXPECT_EQ(ReadAll(bookmarksPath), many + "smb://Office/Music Music (Z:)\n");
    bookmarks.Remove("smb://Office/Music", u"Music (Z:)"_qs);
    EXPECT_EQ(ReadAll(bookmarksPath), many);

    // A letter table too large to be one is read for its start but never written back cut.
    const QString tablePath = config.path() + u"/drive-letters"_qs;
    const QByteArray table = "Z\t\\\\Office\\Music\tpersistent\n" + QByteArray(2 * 1024 * 1024, '#') + "\nY\tlast\n";
    WriteAll(tablePath, table);
    LinuxNetworkDrives drives(tablePath, bookmarksPath);
    EXPECT_EQ(drives.GetUniversalName(u'Z').uncPath, u"\\\\Office\\Music");
    EXPECT_NE(drives.CancelConnection(u'Z', true, false), win_error::kSuccess);
    EXPECT_EQ(ReadAll(tablePath), table);
}

TEST(LinuxShell, TheBrowserEntryRunsAsTheDesktopRunsIt)
{
    // Ubuntu packages its browser as "env VAR=x /snap/bin/firefox %u": the whole line runs, with
    // the address in place of %u.
    QTemporaryDir dir;
    const QString recorder = dir.filePath(u"browser"_qs);
    const QString record = dir.filePath(u"record"_qs);
    WriteAll(recorder, "#!/bin/sh\nprintf '%s|%s' \"$CORVANTIS_SHELL_TEST\" \"$*\" > \"" + record.toUtf8() +
                           ".part\" && mv \"" + record.toUtf8() + ".part\" \"" + record.toUtf8() + "\"\n");
    QFile(recorder).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString entry = dir.filePath(u"web.desktop"_qs);
    WriteAll(entry, "[Desktop Entry]\nType=Application\nName=Web\nExec=env CORVANTIS_SHELL_TEST=x " +
                        recorder.toUtf8() + " %u\n");
    const QString missing = dir.filePath(u"gone.desktop"_qs);
    WriteAll(missing, "[Desktop Entry]\nType=Application\nName=Gone\nExec=/nonexistent/browser %u\n");

    LinuxShell shell;
    EXPECT_TRUE(shell.IsRunnable(entry));
    EXPECT_FALSE(shell.IsRunnable(missing));
    shell.Run(entry, {u"http://192.0.2.20"_qs});
    for (int i = 0; i < 500 && !QFile::exists(record); ++i)
        QThread::msleep(10);
    EXPECT_EQ(ReadAll(record), QByteArray("x|http://192.0.2.20"));
}

// A server's smb:// address goes to the desktop's program for folders, which mounts it itself:
// GNOME's handler of addresses (gio open, behind xdg-open) refuses a location not yet mounted.
TEST(LinuxShell, AnSmbAddressGoesToTheFileManager)
{
    QTemporaryDir dir;
    const QString record = dir.filePath(u"record"_qs);
    const QString recorder = dir.filePath(u"files"_qs);
    WriteAll(recorder, "#!/bin/sh\nprintf '%s' \"$*\" > \"" + record.toUtf8() + ".part\" && mv \"" + record.toUtf8() +
                           ".part\" \"" + record.toUtf8() + "\"\n");
    QFile(recorder).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(QDir(dir.path()).mkpath(u"data/applications"_qs));
    WriteAll(dir.filePath(u"data/applications/files.desktop"_qs),
             "[Desktop Entry]\nType=Application\nName=Files\nMimeType=inode/directory;\nExec=" + recorder.toUtf8() +
                 " %U\n");
    WriteAll(dir.filePath(u"mimeapps.list"_qs), "[Default Applications]\ninode/directory=files.desktop\n");
    // GIO reads the folders' handler from these at its first look-up in the process.
    const std::vector<std::pair<const char *, QString>> environment{
        {"XDG_DATA_HOME", dir.filePath(u"data"_qs)}, {"XDG_DATA_DIRS", dir.filePath(u"data"_qs)},
        {"XDG_CONFIG_HOME", dir.path()}, {"XDG_CONFIG_DIRS", dir.path()}, {"XDG_CURRENT_DESKTOP", u"GNOME"_qs}};
    std::vector<QByteArray> saved;
    for (const auto &[name, value] : environment) {
        saved.push_back(qgetenv(name));
        qputenv(name, value.toUtf8());
    }
    LinuxShell().OpenUrl(u"smb://192.0.2.20/"_qs);
    for (int i = 0; i < 500 && !QFile::exists(record); ++i)
        QThread::msleep(10);
    EXPECT_EQ(ReadAll(record), QByteArray("smb://192.0.2.20/"));
    for (size_t i = 0; i < environment.size(); ++i) {
        if (saved[i].isNull())
            qunsetenv(environment[i].first);
        else
            qputenv(environment[i].first, saved[i]);
    }
}

TEST(DriveLetterTable, LinuxDrivesReadTheTableInTheConfigFolder)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    EXPECT_EQ(LinuxNetworkDrives::DefaultTablePath(), config.path() + QStringLiteral("/corvantis/drive-letters"));

    LinuxNetworkDrives drives;
    EXPECT_TRUE(drives.Connections().empty()); // no table yet

    ASSERT_TRUE(QDir(config.path()).mkpath(QStringLiteral("corvantis")));
    QFile table(LinuxNetworkDrives::DefaultTablePath());
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write("Z\t\\\\Office\\Music\tpersistent\nbroken\nF\t\\\\Office\\Shared Files\t\n");
    table.close();

    std::vector<MappedDrive> remembered;
    for (const DriveLetterEntry &entry : drives.Connections())
        remembered.push_back({entry.letter, entry.uncPath});
    EXPECT_EQ(remembered, (std::vector<MappedDrive>{{u'Z', QStringLiteral("\\\\Office\\Music")},
                                                    {u'F', QStringLiteral("\\\\Office\\Shared Files")}}));
    // Remembered, none of them mounted: no mapped drive.
    EXPECT_EQ(ReadMappedDrives(drives), std::vector<MappedDrive>{});
    if (saved.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", saved);
}

// A connection that breaks off in the middle of a transfer (the appliance's Samba killed: the
// library reports ENETRESET, ECONNRESET or EPIPE, depending on where the write stood) is the
// network's failure, as is a server that cannot be reached; neither is a fault of the device.
TEST(LinuxFileSystem, ConnectionFailuresAreTheNetworks)
{
    for (const int error : {ECONNRESET, ECONNABORTED, ENOTCONN, EPIPE, ENETRESET})
        EXPECT_EQ(LinuxFileSystem::ErrorFromErrno(error), win_error::kNetNameDeleted) << error;
    for (const int error : {ECONNREFUSED, EHOSTUNREACH, ENETUNREACH, ETIMEDOUT, EHOSTDOWN})
        EXPECT_EQ(LinuxFileSystem::ErrorFromErrno(error), win_error::kBadNetPath) << error;
}

} // namespace
} // namespace nasdock
