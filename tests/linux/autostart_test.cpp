/*
 * Checks the autostart entry by writing it into a temporary config folder and reading it back from
 * disk. One test compares the file byte for byte; another decodes the Exec line in the launcher's
 * order, so that escaping is judged by the arguments a program would receive. The remaining tests
 * cover repeated removal and a folder that cannot be created. Every test gets its own fixture, and
 * so its own empty folder.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <glib.h>
#include <gtest/gtest.h>

#include "linux/linux_autostart.h"

namespace nasdock {
namespace {

// The command line a desktop starts from the entry's Exec key, read the way
// GLib's launcher reads it: desktop-file string, field codes, then quoting.
QStringList LaunchedCommand(const QString &entryPath)
{
    // Stays empty when the file, the key or the quoting cannot be read, so a failed step shows up
    // as a mismatch with the expected arguments.
    QStringList command;
    GKeyFile *file = g_key_file_new();
    if (g_key_file_load_from_file(file, QFile::encodeName(entryPath).constData(), G_KEY_FILE_NONE, nullptr)) {
        if (gchar *exec = g_key_file_get_string(file, "Desktop Entry", "Exec", nullptr)) {
            const QByteArray expanded = QByteArray(exec).replace("%%", "%");
            gchar **argv = nullptr;
            // Splits and unquotes without running a shell: $HOME and backquotes come through as
            // plain text. Four backslashes in the file are two after the key file's unescaping and
            // one here.
            if (g_shell_parse_argv(expanded.constData(), nullptr, &argv, nullptr)) {
                for (gchar **arg = argv; *arg; ++arg)
                    command << QString::fromUtf8(*arg);
                g_strfreev(argv);
            }
            g_free(exec);
        }
    }
    g_key_file_free(file);
    return command;
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // A missing file reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class LinuxAutostartTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(configHome.isValid()); }
    QString EntryPath() const { return configHome.filePath("autostart/KX Corvantis Quorvale.desktop"); }

    QTemporaryDir configHome;
};

TEST_F(LinuxAutostartTest, WritesTheEntry)
{
    LinuxAutostart autostart("/opt/corvantis/nasdock", configHome.path());
    EXPECT_EQ(autostart.entryPath(), EntryPath());
    autostart.Write(); // the autostart folder does not exist yet
    EXPECT_EQ(ReadAll(EntryPath()), "[Desktop Entry]\n"
                                    "Type=Application\n"
                                    "Name=Corvantis Quorvale\n"
                                    "Exec=\"/opt/corvantis/nasdock\" -s\n");
}

TEST_F(LinuxAutostartTest, StartsTheProgramHiddenWhateverItsPath)
{
    const char *paths[] = {
        "/opt/Corvantis Quorvale/nasdock", "/home/me/my \"tools\"/nasdock",      "/tmp/$HOME/`id`/nasdock",
        "/tmp/back\\slash/nasdock",        "/tmp/100% sure/%f/nasdock",          "/tmp/tab\there/nasdock",
        "/tmp/new\nline/nasdock",          "/tmp/it's; a | test & more/nasdock", "/tmp/Gr\xc3\xbc\xc3\x9f\x65/nasdock",
    };
    for (const char *path : paths) {
        SCOPED_TRACE(path);
        LinuxAutostart autostart(QString::fromUtf8(path), configHome.path());
        // Each pass writes to the same entry path, so from the second path on the old contents
        // must be replaced.
        autostart.Write();
        EXPECT_EQ(LaunchedCommand(EntryPath()), QStringList({QString::fromUtf8(path), "-s"}));
    }
}

TEST_F(LinuxAutostartTest, RemoveDeletesTheEntryAndToleratesItsAbsence)
{
    LinuxAutostart autostart("/opt/corvantis/nasdock", configHome.path());
    // Nothing has been written yet, not even the folder.
    autostart.Remove();
    autostart.Write();
    // Without this, the absence checked below could also mean that nothing was ever written.
    ASSERT_TRUE(QFile::exists(EntryPath()));
    autostart.Remove();
    EXPECT_FALSE(QFile::exists(EntryPath()));
    autostart.Remove();
    EXPECT_FALSE(QFile::exists(EntryPath()));
}

TEST_F(LinuxAutostartTest, UnwritableFolderIsIgnored)
{
    // The autostart folder's place is taken by a file: nothing can be written.
    QFile blocker(configHome.filePath("autostart"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    LinuxAutostart autostart("/opt/corvantis/nasdock", configHome.path());
    autostart.Write();
    autostart.Remove();
    EXPECT_FALSE(QFile::exists(EntryPath()));
}

} // namespace
} // namespace nasdock
