// The share tree, the drive letters and the desktop links against the real Samba of the
// simulated appliances and the GVfs of the sandbox (default world: appliance Office at
// 192.0.2.20 with a private share "Private", password "private-pw").

#include "share_fakes.h"

#include "linux/linux_network_drives.h"
#include "linux/linux_network_shares.h"
#include "linux/linux_shortcuts.h"
#include "presentation/translations.h"
#include "records/device_registry.h"
#include "records/mapped_drive.h"
#include "shares/drive_mapping.h"
#include "shares/memory_tree_model.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <thread>
#include <vector>

namespace nasdock {
namespace {

using namespace test;
using Item = MemoryTreeModel::Item;

QString g_home;

QString RunProgram(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString Desktop()
{
    return g_home + u"/Schreibtisch"_qs;
}
QString Bookmarks()
{
    return g_home + u"/.config/gtk-3.0/bookmarks"_qs;
}

class SharesSandboxTest : public ::testing::Test {
protected:
    SharesSandboxTest() { test::SelectOffice(registry); }
    ~SharesSandboxTest() override
    {
        // Whatever a failed test left mounted goes.
        for (const DriveLetterEntry &entry : drives.Connections())
            drives.CancelConnection(entry.letter, true, true);
    }

    Item *List(bool shareStep)
    {
        host.step = shareStep;
        RefreshMappedDrives(drives, registry.driveTable());
        model.Clear();
        tree.SetRoot(ServerResource(u"Office"_qs, u"192.0.2.20"_qs), 0);
        Item *appliance = model.topItems().front().get();
        tree.OnItemExpanding(appliance);
        tree.OnItemExpanded(appliance);
        return appliance;
    }
    static QStringList Texts(const Item *appliance) { return test::ChildTexts(*appliance); }
    static Item *Child(Item *appliance, const QString &startsWith)
    {
        return test::ChildStartingWith(*appliance, startsWith);
    }

    LinuxNetworkShares shares;
    LinuxNetworkDrives drives;
    LinuxShortcuts shortcuts;
    FakeMappingView view;
    FakeHost host;
    DeviceRegistry registry;
    MemoryTreeModel model;
    ShareTree tree{model, shares, registry, host};
    DriveMapping mapping{model, tree, view, drives, shortcuts, registry.selection(), registry.driveTable()};
};

TEST_F(SharesSandboxTest, TreeShowsLettersHidesConfigAndChecksSharedFiles)
{
    ASSERT_EQ(drives.AddConnection(u'Z', u"\\\\192.0.2.20\\Shared Media"_qs, std::nullopt, true, {}),
              win_error::kSuccess);

    Item *appliance = List(true);
    EXPECT_EQ(appliance->text, u"Office");
    EXPECT_EQ(Texts(appliance), (QStringList{u"Private"_qs, u"Shared Data"_qs, u"Shared Files"_qs,
                                             u"Shared Media (Z:)"_qs, u"USB Disk"_qs}));
    EXPECT_FALSE(host.noNetworkResource);
    EXPECT_TRUE(appliance->checked);
    for (const auto &child : appliance->children)
        EXPECT_EQ(child->checked, child->text == u"Shared Files") << child->text.toStdString();

    appliance = List(false);
    EXPECT_FALSE(appliance->checked);
    for (const auto &child : appliance->children)
        EXPECT_FALSE(child->checked);

    EXPECT_EQ(drives.CancelConnection(u'Z', true, false), win_error::kSuccess);
    EXPECT_EQ(Texts(List(false)).at(3), u"Shared Media");
}

// libsmbclient used from several threads at once (share listings overtaking each other, the
// tree on the user-interface thread): every thread gets the same folders, nothing breaks.
TEST_F(SharesSandboxTest, ThreadsListAtTheSameTime)
{
    const NetResourceNode root = ServerResource(u"Office"_qs, u"192.0.2.20"_qs);
    auto list = [&] {
        QStringList names;
        for (int round = 0; round < 5; ++round) {
            ApplianceShares read = ReadApplianceShares(shares, registry.selection(), registry.lastSearch(), root);
            ReadApplianceFolders(shares, registry.lastSearch(), read);
            names.clear();
            for (const ShareEnumeration::Entry &entry : read.folders.value_or(ShareEnumeration{}).entries)
                names << entry.node.DisplayName();
        }
        return names;
    };
    std::vector<std::future<QStringList>> listings;
    for (int thread = 0; thread < 4; ++thread)
        listings.push_back(std::async(std::launch::async, list));
    const QStringList expected{u"Shared Files"_qs, u"Shared Data"_qs, u"Shared Media"_qs, u"USB Disk"_qs,
                               u"Private"_qs};
    for (std::future<QStringList> &listing : listings) {
        QStringList names = listing.get();
        names.sort();
        QStringList sorted = expected;
        sorted.sort();
        EXPECT_EQ(names, sorted);
    }
}

TEST_F(SharesSandboxTest, UnreachableApplianceHasNoNetworkResource)
{
    ApplianceInfo gone;
    gone.deviceName = u"192.0.2.99"_qs;
    gone.ipText = u"192.0.2.99"_qs;
    registry.lastSearch().PublishSearchResult({gone});
    tree.SetRoot(ServerResource(gone.deviceName, gone.ipText), 0);
    EXPECT_TRUE(host.noNetworkResource);
}

TEST_F(SharesSandboxTest, MapRestoreAndUnmap)
{
    Item *appliance = List(true);
    Child(appliance, u"Private"_qs)->checked = true;
    view.password = SecretText(u"private-pw");

    mapping.MapCheckedShares();

    // The private folder asked for its password once and mapped with it.
    EXPECT_EQ(view.prompts,
              QStringList{u"Enter password to connect to the private shared folder: \\\\Office\\Private"_qs});
    EXPECT_TRUE(view.warnings.isEmpty()) << view.warnings.join(u'|').toStdString();
    EXPECT_FALSE(mapping.mappingFailed());
    // Mounted at the address Office answered the search from.
    EXPECT_EQ(drives.GetUniversalName(u'Z').uncPath, u"\\\\192.0.2.20\\Private");
    EXPECT_EQ(drives.GetUniversalName(u'Y').uncPath, u"\\\\192.0.2.20\\Shared Files");

    // A file written through the mount lands in the Samba share.
    const QString folder = drives.LocalPath(u'Y');
    ASSERT_TRUE(folder.contains(u"/gvfs/smb-share:server=192.0.2.20,share=shared%20files"_qs)) << folder.toStdString();
    {
        QFile file(folder + u"/through-the-mount.txt"_qs);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
        file.write("written through the drive letter\n");
    }
    EXPECT_EQ(RunProgram(u"smbclient"_qs, {u"-N"_qs, u"//192.0.2.20/Shared Files"_qs, u"-c"_qs,
                                           u"get through-the-mount.txt /dev/stdout"_qs}),
              u"written through the drive letter\n");
    QFile::remove(folder + u"/through-the-mount.txt"_qs);

    // Links on the desktop and bookmarks in the file manager.
    EXPECT_TRUE(QFile::exists(Desktop() + u"/Shared Files on Office (Corvantis) (Y).desktop"_qs));
    EXPECT_TRUE(QFile::exists(Desktop() + u"/Private on Office (Corvantis) (Z).desktop"_qs));
    EXPECT_TRUE(ReadAll(Bookmarks()).contains(u"smb://192.0.2.20/Shared%20Files Shared Files (Y:) \u2013 Office\n"_qs));
    EXPECT_FALSE(ReadAll(g_home + u"/.config/corvantis/drive-letters"_qs).contains(u"private-pw"_qs));

    // The finish step lists the folders with their letters.
    appliance = List(false);
    EXPECT_EQ(Texts(appliance), (QStringList{u"Private (Z:)"_qs, u"Shared Data"_qs, u"Shared Files (Y:)"_qs,
                                             u"Shared Media"_qs, u"USB Disk"_qs}));

    // A restart: the mounts are gone (as after logging off), a new program reads the table and
    // restores the public folder; the private one waits for its first use.
    RunProgram(u"gio"_qs, {u"mount"_qs, u"-u"_qs, u"smb://192.0.2.20/shared%20files"_qs});
    RunProgram(u"gio"_qs, {u"mount"_qs, u"-u"_qs, u"smb://192.0.2.20/private"_qs});
    LinuxNetworkDrives restarted;
    EXPECT_EQ(restarted.GetUniversalName(u'Y').error, win_error::kConnectionUnavail);
    EXPECT_EQ(restarted.RestoreConnections(registry.lastSearch().result()->deviceList), std::vector<QChar>{u'Y'});
    EXPECT_EQ(restarted.GetUniversalName(u'Y').error, win_error::kSuccess);
    EXPECT_EQ(restarted.GetUniversalName(u'Z').error, win_error::kConnectionUnavail);
    EXPECT_EQ(FindFreeDriveLetter(restarted), u"X");

    // "Remove Drive Letter" on Shared Files (Y:): mount, bookmark and link go.
    appliance = List(false);
    model.SelectItem(Child(appliance, u"Shared Files"_qs));
    ASSERT_TRUE(UnmapSelected(mapping));
    EXPECT_EQ(drives.GetUniversalName(u'Y').error, win_error::kNotConnected);
    EXPECT_FALSE(IsShareMounted(u"\\\\192.0.2.20\\Shared Files"_qs));
    EXPECT_FALSE(QFile::exists(Desktop() + u"/Shared Files on Office (Corvantis) (Y).desktop"_qs));
    EXPECT_FALSE(ReadAll(Bookmarks()).contains(u"Shared Files (Y:)"_qs));
    EXPECT_EQ(Child(appliance, u"Shared Files"_qs)->text, u"Shared Files");

    // The private folder, only remembered, is not reachable at Z: the tree shows no letter for it
    // and offers none to remove; the letter table keeps it for the next start.
    EXPECT_EQ(Child(appliance, u"Private"_qs)->text, u"Private");
    model.SelectItem(Child(appliance, u"Private"_qs));
    EXPECT_FALSE(UnmapSelected(mapping));
    EXPECT_EQ(drives.GetUniversalName(u'Z').error, win_error::kConnectionUnavail);
    // Forgotten, it leaves nothing behind.
    EXPECT_EQ(RemoveDriveLetter(drives, &shortcuts, u"Z"_qs, u"Private"_qs, u"Office"_qs), win_error::kSuccess);
    EXPECT_TRUE(drives.Connections().empty());
    EXPECT_FALSE(QFile::exists(Desktop() + u"/Private on Office (Corvantis) (Z).desktop"_qs));
}

// Letters remembered before the appliance got a new address, and letters of the earlier form
// (the device name in the path), come back at the address the appliance answers from now, and
// are remembered in the new form.
TEST_F(SharesSandboxTest, RestoredLettersFollowTheAppliance)
{
    const QString table = g_home + u"/.config/corvantis/drive-letters"_qs;
    QDir().mkpath(g_home + u"/.config/corvantis"_qs);
    QDir().mkpath(g_home + u"/.config/gtk-3.0"_qs);
    {
        QFile file(table);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Y\t\\\\Office\\Shared Files\tpersistent\n"
                   "X\t\\\\192.0.2.77\\Shared Media\tpersistent\t02-00-00-12-34-AB\tOffice\n"
                   "W\t\\\\Cellar\\Music\tpersistent\n");
        QFile bookmarks(Bookmarks());
        ASSERT_TRUE(bookmarks.open(QIODevice::WriteOnly));
        bookmarks.write("smb://Office/Shared%20Files Shared Files (Y:)\n");
    }

    LinuxNetworkDrives restarted;
    EXPECT_EQ(restarted.RestoreConnections(registry.lastSearch().result()->deviceList),
              (std::vector<QChar>{u'Y', u'X'}));
    EXPECT_EQ(restarted.GetUniversalName(u'Y').error, win_error::kSuccess);
    EXPECT_EQ(restarted.GetUniversalName(u'X').error, win_error::kSuccess);
    EXPECT_TRUE(restarted.LocalPath(u'X').contains(u"server=192.0.2.20,share=shared%20media"_qs))
        << restarted.LocalPath(u'X').toStdString();
    // Cellar was not found: its letter waits, as it was.
    EXPECT_EQ(restarted.GetUniversalName(u'W').error, win_error::kConnectionUnavail);
    EXPECT_EQ(ReadAll(table), u"Y\t\\\\192.0.2.20\\Shared Files\tpersistent\t02-00-00-12-34-AB\tOffice\n"
                              u"X\t\\\\192.0.2.20\\Shared Media\tpersistent\t02-00-00-12-34-AB\tOffice\n"
                              u"W\t\\\\Cellar\\Music\tpersistent\n"_qs);
    EXPECT_EQ(ReadAll(Bookmarks()), u"smb://192.0.2.20/Shared%20Files Shared Files (Y:) \u2013 Office\n"
                                    u"smb://192.0.2.20/Shared%20Media Shared Media (X:) \u2013 Office\n"_qs);
}

// A mount that waits for a silent server (here one on this side's loopback that takes the
// connection and never answers) holds GIO and the letter table's changes for up to half a
// minute; the look-ups the window makes meanwhile answer at once, from what was seen before.
TEST_F(SharesSandboxTest, LookUpsAnswerWhileAMountWaits)
{
    ASSERT_EQ(drives.AddConnection(u'Y', u"\\\\192.0.2.20\\Shared Files"_qs, std::nullopt, true, {}),
              win_error::kSuccess);
    ASSERT_EQ(drives.LogicalDrives(), 1u << (u'Y' - u'A'));

    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(silent, 0);
    const int yes = 1;
    setsockopt(silent, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(445);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr *>(&address), sizeof address), 0) << strerror(errno);
    ASSERT_EQ(listen(silent, 4), 0);

    std::atomic<bool> mounting{true};
    std::future<int> mount = std::async(std::launch::async, [&] {
        const int result = drives.AddConnection(u'Q', u"\\\\127.0.0.1\\silent"_qs, std::nullopt, true, {});
        mounting = false;
        return result;
    });
    std::this_thread::sleep_for(std::chrono::seconds(2)); // the mount is waiting by now
    ASSERT_TRUE(mounting);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(drives.LogicalDrives(), 1u << (u'Y' - u'A'));
    EXPECT_EQ(drives.GetUniversalName(u'Y').error, win_error::kSuccess);
    EXPECT_EQ(drives.GetUniversalName(u'Q').error, win_error::kNotConnected);
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_TRUE(mounting);

    close(silent); // the waiting connection is reset: the mount ends
    EXPECT_NE(mount.get(), win_error::kSuccess);
}

TEST_F(SharesSandboxTest, WrongPasswordIsAskedOnceThenReported)
{
    Item *appliance = List(true);
    Child(appliance, u"Shared Files"_qs)->checked = false;
    Child(appliance, u"Private"_qs)->checked = true;
    view.password = SecretText(u"not-the-password");
    mapping.MapCheckedShares();
    EXPECT_EQ(view.prompts.size(), 1);
    EXPECT_EQ(
        view.warnings,
        QStringList{u"Invalid password.\n\nCould not map the network shared folder \\\\Office\\Private (Z:)."_qs});
    EXPECT_TRUE(mapping.mappingFailed());
    EXPECT_TRUE(drives.Connections().empty());
}

} // namespace
} // namespace nasdock

int main(int argc, char **argv)
{
    // A home of its own: profile files, desktop folder (named by user-dirs.dirs), bookmarks.
    QTemporaryDir home;
    nasdock::g_home = home.path();
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    QDir().mkpath(home.path() + QStringLiteral("/.config"));
    QFile dirs(home.path() + QStringLiteral("/.config/user-dirs.dirs"));
    if (dirs.open(QIODevice::WriteOnly))
        dirs.write("XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    dirs.close();

    QCoreApplication app(argc, argv);
    QTranslator translator;
    nasdock::LoadTranslation(translator, QStringLiteral("en"));
    QCoreApplication::installTranslator(&translator);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
