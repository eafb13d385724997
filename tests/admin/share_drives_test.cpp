#include "share_fakes.h"

#include "admin/share_drives.h"

#include <gtest/gtest.h>

namespace nasdock {
namespace {

using namespace test;

// The administration's adapter removes a letter as the share tree does: the shortcut goes only
// with the letter; without a selected letter nothing is asked; without shortcuts only the letter.
TEST(NetworkShareDrives, UnmapSelectedShareRemovesTheLetterThenItsShortcut)
{
    FakeNetworkDrives drives;
    FakeShortcuts shortcuts;
    QStringList reports;
    int refreshes = 0;
    NetworkShareDrives adapter(
        drives, &shortcuts, [&] { ++refreshes; }, [&](const QString &text) { reports << text; });
    const QString name = u"Music on Office (Corvantis) (Z)"_qs;
    drives.connections[u'Z'] = {u"\\\\Office\\Music"_qs, true};
    shortcuts.links[name] = QUrl(u"smb://office/Music"_qs);

    adapter.RemoveSelectedFolderLetter();
    EXPECT_TRUE(drives.cancelled.isEmpty());

    adapter.SelectShare(u'Z', u"Office"_qs, u"Music"_qs);
    drives.cancelResult = win_error::kOpenFiles;
    adapter.RemoveSelectedFolderLetter();
    EXPECT_EQ(reports,
              QStringList{u"Cannot remove the drive letter. The network drive might be in use or disconnected."_qs});
    EXPECT_TRUE(shortcuts.Exists(name));
    EXPECT_EQ(refreshes, 0);

    drives.cancelResult = win_error::kSuccess;
    adapter.RemoveSelectedFolderLetter();
    EXPECT_TRUE(drives.connections.isEmpty());
    EXPECT_FALSE(shortcuts.Exists(name));
    EXPECT_EQ(refreshes, 1);
    adapter.RemoveSelectedFolderLetter(); // the letter is gone from the selection
    EXPECT_EQ(drives.cancelled, (QList<QChar>{u'Z', u'Z'}));

    NetworkShareDrives withoutLinks(drives, nullptr, {}, {});
    drives.connections[u'Y'] = {u"\\\\Office\\Music"_qs, true};
    withoutLinks.SelectShare(u'Y', u"Office"_qs, u"Music"_qs);
    withoutLinks.RemoveSelectedFolderLetter();
    EXPECT_TRUE(drives.connections.isEmpty());
}

} // namespace
} // namespace nasdock
