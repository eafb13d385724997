// Free names for a taken one, and the own name of a listed folder.

#include "copy/file_operation.h"
#include "test_files.h"

#include <gtest/gtest.h>

namespace nasdock {
namespace {

TEST(CollisionName, Table)
{
    struct Case {
        QString path, next;
    };
    for (const Case &c : std::vector<Case>{
             // The sequence of one file, each step reading its number back.
             {u"/home/u/Music/song.mp3"_qs, u"/home/u/Music/Copy of song.mp3"_qs},
             {u"/home/u/Music/Copy of song.mp3"_qs, u"/home/u/Music/Copy (1) of song.mp3"_qs},
             {u"/home/u/Music/Copy (1) of song.mp3"_qs, u"/home/u/Music/Copy (2) of song.mp3"_qs},
             {u"\\\\dev\\share\\Music\\Copy (9) of x.txt"_qs, u"\\\\dev\\share\\Music\\Copy (10) of x.txt"_qs},
             // "Copy " without "(": the first 8 characters go, however few there are.
             {u"/t/Copy 1.txt"_qs, u"/t/Copy (1) of .txt"_qs},
             {u"/t/Copy (1) of .txt"_qs, u"/t/Copy (2) of .txt"_qs},
             // "(" without ")".
             {u"/t/Copy of a (b.txt"_qs, u"/t/Copy of Copy of a (b.txt"_qs},
             // No number, or ")" before "(": counted from 0.
             {u"/t/Copy () of x.txt"_qs, u"/t/Copy (1) of x.txt"_qs},
             {u"/t/Copy (x) of y"_qs, u"/t/Copy (1) of y"_qs},
             {u"/t/x) Copy ("_qs, u"/t/Copy (1) of y ("_qs},
             // atoi: blanks and a sign before the digits, digits before other text.
             {u"/t/Copy ( 7a) of z.doc"_qs, u"/t/Copy (8) of z.doc"_qs},
             {u"/t/Copy (-3) of z"_qs, u"/t/Copy (-2) of z"_qs},
             // "Copy " is case-sensitive; only the last dot starts the extension.
             {u"/t/copy of a.tar.gz"_qs, u"/t/Copy of copy of a.tar.gz"_qs},
             {u"/t/README"_qs, u"/t/Copy of README"_qs},
             {u"/t/.bashrc"_qs, u"/t/Copy of .bashrc"_qs},
             // The folder part stays as it is, also with dots and "Copy " in it.
             {u"/Copy (4) of d.x/f"_qs, u"/Copy (4) of d.x/Copy of f"_qs},
             {u"\\\\dev\\share\\a.b\\c"_qs, u"\\\\dev\\share\\a.b\\Copy of c"_qs},
         })
        EXPECT_EQ(CollisionName(c.path), c.next) << c.path.toStdString();
}

TEST(CollisionName, HugeNumberStaysANumber)
{
    EXPECT_EQ(CollisionName(u"/t/Copy (99999999999999999999) of x"_qs), u"/t/Copy (2147483648) of x");
}

TEST(FolderName, Table)
{
    struct Case {
        QString pattern, name;
    };
    for (const Case &c : std::vector<Case>{
             {u"/home/u/Photos/2005/*.*"_qs, u"2005"_qs},
             {u"/*.*"_qs, QString()},
             {u"\\\\dev\\share\\Photos\\*.*"_qs, u"Photos"_qs},
             {u"\\\\dev\\share\\*.*"_qs, u"share"_qs},
             {u"*.*"_qs, QString()},
         })
        EXPECT_EQ(FolderName(c.pattern), c.name) << c.pattern.toStdString();
}

} // namespace
} // namespace nasdock
