/*
 * Fixes the exact rules by which a value is cut out of a script-like text reply, and how the
 * comma-separated list in it is then read. The scanner looks for the first line that holds a
 * marker and takes the value from the second line after it, between the brackets and without the
 * double quotes. ScanReply does the same for a file and also reports whether that file was
 * missing. The list tests cover finding an item, reading one by index and taking items off the
 * front, which differ in how they treat white space.
 */
#include "admin/reply_scanner.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace nasdock {
namespace {

struct ScanCase {
    const char *name;
    QByteArray reply;
    QByteArray marker;
    QByteArray value;
};

TEST(ScanReply, Table)
{
    // 300 characters do not fit into one read of 259. In the row that uses this, the line after
    // the marker is read as 259 x and then 300 - 259 = 41 x with the LF; that second piece is the
    // value. In the row after it, 257 y and "m(" fill the first piece, so no piece holds the whole
    // marker.
    const QByteArray longLine(300, 'x');
    const ScanCase cases[] = {
        {"quoted list in brackets, semicolon dropped",
         "function shares()\r\n{\r\n  return [\"Music\",\"Photos\"];\r\n}\r\n", "shares()", "Music,Photos"},
        {"empty brackets give an empty value", "create_share_success()\r\n{\r\n  return [];\r\n",
         "create_share_success()", ""},
        {"value line without bracket is the whole line with its LF",
         "disconnect_success()\r\n{\r\n  return true;\r\n}\r\n", "disconnect_success()", "  return true;\n"},
        {"value line without line feed at the end of the text, closed by its bracket",
         "pool_names()\r\n{\r\n  return [\"A\"];", "pool_names()", "A"},
        // A reply cut off after its marker has no value, whatever the marker line holds.
        {"cut right after the marker line", "a\r\nb\r\nfunction disconnect_success()\r\n", "disconnect_success()", ""},
        {"cut on the marker line", "a\r\nx = pool_names() [\"V\"]", "pool_names()", ""},
        {"cut one line after the marker", "pool_names()\r\n[\"A\"]\r\n", "pool_names()", ""},
        {"cut inside a value line without bracket", "disconnect_success()\r\n{\r\n  ret", "disconnect_success()", ""},
        {"cut inside a bracket value", "pool_names()\r\n{\r\n  return [\"Vol", "pool_names()", ""},
        {"only the first marker counts", "shares()\n\n[\"one\"]\nshares()\n\n[\"two\"]\n", "shares()", "one"},
        {"marker in the middle of a longer line",
         "<script>function pool_names() { // volumes\r\n{\r\n return [\"Volume1\",\"Volume2\"];\r\n", "pool_names()",
         "Volume1,Volume2"},
        {"no marker: empty", "shares()\n\n[\"a\"]\n", "pool_names()", ""},
        {"marker is case sensitive", "SHARES()\n\n[\"a\"]\n", "shares()", ""},
        {"no closing bracket: runs to the line end with its LF", "m()\n\n  [\"a\",\"b\"\n", "m()", "a,b\n"},
        {"only the first opening bracket starts the value", "m()\n\n[[\"a\"]]\n", "m()", "[a"},
        {"lone CR stays", "m()\r\n\r\n[\"a\r\"]\r\n", "m()", "a\r"},
        {"a line longer than 259 characters is read as several", "m()\n" + longLine + "\n[\"v\"]\n", "m()",
         QByteArray(300 - 259, 'x') + "\n"},
        {"a long line is cut after 259 characters, marker split", QByteArray(257, 'y') + "m()\n\n[\"late\"]\n", "m()",
         ""},
        {"foreign shares after shares: first line that holds the marker",
         "shares()\n\n[\"A\"]\nforeign_shares()\n\n[\"USB\"]\n", "shares()", "A"},
        {"empty reply", "", "shares()", ""},
    };
    // A failed EXPECT_EQ does not stop the loop, so one run reports every row that fails, told
    // apart by its name.
    for (const ScanCase &c : cases)
        EXPECT_EQ(ScanReplyText(c.reply, c.marker), c.value) << c.name;
}

TEST(ScanReply, MissingFileIsReportedAndExistingFileIsRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Corvantis.tmp"));
    // Starts as false so that the first call has to set it.
    bool missing = false;
    EXPECT_EQ(ScanReply(path, "shares()", &missing), QByteArray());
    EXPECT_TRUE(missing);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("shares()\r\n\r\n  return [\"it\\'s\"];\r\n");
    // Closing writes out what QFile still buffers before ScanReply reads the same path.
    file.close();
    // The flag is still true from the first call, so this call has to clear it. The backslash
    // before the apostrophe stays in the value, which is the form ListIndexOf can find.
    EXPECT_EQ(ScanReply(path, "shares()", &missing), QByteArray("it\\'s"));
    EXPECT_FALSE(missing);
    // The value is empty here as it was for the missing file; only the flag tells the two apart.
    EXPECT_EQ(ScanReply(path, "pool_names()", &missing), QByteArray());
    EXPECT_FALSE(missing);
}

TEST(ListHelpers, IndexOf)
{
    struct Case {
        QByteArray list, key;
        int index;
    } const cases[] = {
        {"Music2,Photos", "Music", -1}, // occurs in the text, but no item equals it
        {"Public, music", "music", 1},
        {"Public, music", "MUSIC", -1}, // must first occur in exact case
        {"MUSIC,music", "music", 0},    // then compared without regard to case
        {"a, it\\'s", "it's", 1},       // apostrophe found by its backslash form
        {"a, it's", "it's", -1},        // and not by a plain apostrophe
        {"", "a", -1},
        {" a,b", "a", -1},                 // white space before the first item stays
        {"a ,b", "a", -1},                 // and at the end of an item
        {"x,  y", "y", 1},                 // after a comma it is skipped
        {"DONNÉES,données", "données", 1}, // É and é differ beyond ASCII
    };
    // In "MUSIC,music" the exact-case check succeeds through the second item, but the comparison
    // without case already accepts the first, so the result is 0 and not 1.
    for (const Case &c : cases)
        EXPECT_EQ(ListIndexOf(c.list, c.key), c.index) << c.list.constData() << " / " << c.key.constData();
}

TEST(ListHelpers, ItemAt)
{
    // An index past the end gives the last item, while a negative one gives an empty value, so a
    // loop cannot find the end of a list by asking for one item more.
    EXPECT_EQ(ListItemAt("a,b", 5), "b");
    EXPECT_EQ(ListItemAt("a,b", -1), "");
    EXPECT_EQ(ListItemAt("a,b", 0), "a");
    EXPECT_EQ(ListItemAt("a,  b ", 1), "b ");
    EXPECT_EQ(ListItemAt("", 0), "");
    EXPECT_EQ(ListItemAt("usb1,usb2", 1), "usb2");
    EXPECT_EQ(ListItemAt("a,", 1), "");
}

TEST(ListHelpers, PopFront)
{
    // White space before the first item is dropped here, though ListIndexOf keeps it. A pop
    // removes the item and its comma; the space after the comma stays in the list until the next
    // pop.
    QByteArray list = " a, b";
    EXPECT_EQ(ListPopFront(list), "a");
    EXPECT_EQ(list, " b");
    EXPECT_EQ(ListPopFront(list), "b");
    EXPECT_EQ(list, "");

    list = "x,,y";
    EXPECT_EQ(ListPopFront(list), "x");
    // An empty result therefore does not mean that the list is used up; a caller has to look at
    // the list itself.
    EXPECT_EQ(ListPopFront(list), ""); // an empty item is an item
    EXPECT_EQ(ListPopFront(list), "y");
    EXPECT_TRUE(list.isEmpty());
}

TEST(ToUtf8, EmptyAndUtf8Locale)
{
    EXPECT_EQ(ToUtf8(""), "");
    // On a UTF-8 system the locale's text is UTF-8 already: e-acute stays C3 A9.
    EXPECT_EQ(ToUtf8("\xC3\xA9"), "\xC3\xA9");
    EXPECT_EQ(ToUtf8("plain"), "plain");
}

} // namespace
} // namespace nasdock
