// The targets of desktop link files dropped in place of what they point to.

#include "copy/resolve_shortcut.h"
#include "test_files.h"

#include <gtest/gtest.h>

namespace nasdock {
namespace {

TEST(DesktopLinkTarget, Table)
{
    struct Case {
        const char *contents;
        QString target;
    };
    for (const Case &c : std::vector<Case>{
             // nasdock's own shortcut, and a file manager's link to a local file.
             {"[Desktop Entry]\nType=Link\nName=Music on Office (Corvantis) (Z)\nURL=smb://office/Music\n"
              "Icon=folder-remote\n",
              u"smb://office/Music"_qs},
             {"[Desktop Entry]\nVersion=1.0\nType=Link\nURL=file:///home/u/Pictures/a%20b.jpg\n",
              u"/home/u/Pictures/a b.jpg"_qs},
             {"# made by hand\n[Desktop Entry]\r\n Type = Link \r\nURL=file:///home/u/with\\sspace.txt\r\n",
              u"/home/u/with space.txt"_qs},
             // Not links, not in the entry's group, not an address a drop can copy.
             {"[Desktop Entry]\nType=Application\nExec=rm -rf ~\nURL=file:///etc/passwd\n", QString()},
             {"[Desktop Entry]\nType=Link\n", QString()},
             {"[Desktop Action x]\nType=Link\nURL=file:///etc/passwd\n", QString()},
             {"[Desktop Entry]\nType=Link\nURL=https://example.invalid/a.mp3\n", QString()},
             {"[Desktop Entry]\nType=Link\nURL=file://otherhost/a.mp3\n", QString()},
             {"[Desktop Entry]\nType=Link\nURL[de]=file:///a.mp3\n", QString()},
             {"just text\n", QString()},
             {"", QString()},
         })
        EXPECT_EQ(DesktopLinkTarget(c.contents), c.target) << c.contents;
}

} // namespace
} // namespace nasdock
