// The remembered appliances' file and the preferences file in the user's profile.

#include "linux/profile_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace nasdock {
namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

RememberedAppliance Appliance(int i)
{
    return {QStringLiteral("Appliance %1").arg(i), {2, 0, 0, 0, 1, quint8(i)}, Ipv4(192, 0, 2, quint8(i)), 100 + i};
}

// A write cut short (the file size limit stands in for a full disk or a crash in the middle of
// it) leaves the list as it was, whole, and nothing beside it.
TEST(ApplianceMemoryFile, ACutWriteLeavesTheListAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("corvantis/appliances"));
    ApplianceMemoryFile memory(path);
    ASSERT_TRUE(memory.Update([](std::vector<RememberedAppliance> &list) {
        list = {Appliance(1)};
        return true;
    }));
    const QByteArray before = ReadAll(path);
    ASSERT_FALSE(before.isEmpty());

    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = rlim_t(before.size() + 10);
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool written = memory.Update([](std::vector<RememberedAppliance> &list) {
        for (int i = 2; i < 50; ++i)
            list.push_back(Appliance(i));
        return true;
    });
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("corvantis"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("appliances")});
    EXPECT_EQ(memory.Read(), std::vector<RememberedAppliance>{Appliance(1)});
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

// A file far larger than a list of appliances is not ours: it is neither read nor replaced.
TEST(ApplianceMemoryFile, AFileTooLargeToBeTheListIsLeftAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("appliances"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1024 * 1024, 'x'));
    file.close();
    ApplianceMemoryFile memory(path);
    EXPECT_TRUE(memory.Read().empty());
    EXPECT_FALSE(memory.Update([](std::vector<RememberedAppliance> &list) {
        list = {Appliance(1)};
        return true;
    }));
    EXPECT_EQ(QFileInfo(path).size(), 1024 * 1024);
}

TEST(PreferencesFile, NotificationsAreOnUntilTurnedOffAndOtherLinesStay)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences"));
    PreferencesFile preferences(path);
    EXPECT_TRUE(preferences.ShowNotifications());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("later-setting=1\n");
    file.close();
    ASSERT_TRUE(preferences.SetShowNotifications(false));
    EXPECT_FALSE(preferences.ShowNotifications());
    EXPECT_EQ(ReadAll(path), QByteArray("later-setting=1\nshow-notifications=false\n"));
    ASSERT_TRUE(preferences.SetShowNotifications(true));
    EXPECT_TRUE(PreferencesFile(path).ShowNotifications());

    // The desktop whose portal binds no shortcut: one line, whatever the environment held.
    EXPECT_EQ(preferences.ShortcutlessDesktop(), QString());
    ASSERT_TRUE(preferences.SetShortcutlessDesktop(QStringLiteral("KDE\nshow-notifications=false")));
    EXPECT_EQ(PreferencesFile(path).ShortcutlessDesktop(), QStringLiteral("KDEshow-notifications=false"));
    EXPECT_TRUE(PreferencesFile(path).ShowNotifications());
}

} // namespace
} // namespace nasdock
