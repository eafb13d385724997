#include "platform/drive_letter_table.h"

#include <gtest/gtest.h>

namespace nasdock {
namespace {

TEST(DriveLetterTable, ParsesWellFormedLines)
{
    const std::optional<DriveLetterEntry> entry = ParseDriveLetterLine(u"Z\t\\\\Office\\Music\tpersistent");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->letter, u'Z');
    EXPECT_EQ(entry->uncPath, QStringLiteral("\\\\Office\\Music"));
    EXPECT_EQ(entry->flags, QStringList{"persistent"});

    const std::optional<DriveLetterEntry> plain = ParseDriveLetterLine(u"M\t\\\\192.0.2.20\\Shared Media\\Photo\t\r");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->uncPath, QStringLiteral("\\\\192.0.2.20\\Shared Media\\Photo"));
    EXPECT_TRUE(plain->flags.isEmpty());

    const std::optional<DriveLetterEntry> two = ParseDriveLetterLine(u"X\t\\\\Ö\\Bücher\tpersistent,later");
    ASSERT_TRUE(two);
    EXPECT_EQ(two->flags, QStringList({"persistent", "later"}));
}

TEST(DriveLetterTable, RejectsCorruptLines)
{
    const char16_t *bad[] = {
        u"",
        u"# comment",
        u"Z\t\\\\Office\\Music",                // flags field missing
        u"Z\t\\\\Office\\Music\tpersistent\tx", // a field too many
        u"z\t\\\\Office\\Music\t",              // lower-case letter
        u"ZZ\t\\\\Office\\Music\t",
        u"1\t\\\\Office\\Music\t",
        u"\t\\\\Office\\Music\t",
        u"Z\t/home/user/Music\t", // not a network path
        u"Z\t\\\\Office\t",       // no share
        u"Z\t\\\\\\Music\t",      // no server
        u"Z\t\\\\Office\\\\Music\t",
        u"Z\t\\\\Office\\Mu\x01sic\t",
        u"Z\t\\\\Office\\Music\tpersistent,,x",
    };
    for (const char16_t *line : bad)
        EXPECT_FALSE(ParseDriveLetterLine(QStringView(line))) << QString::fromUtf16(line).toStdString();
}

TEST(DriveLetterTable, TableRoundTripSkipsBadLinesAndRepeatedLetters)
{
    const QByteArray file = "Z\t\\\\Office\\Music\tpersistent\r\n"
                            "garbage line\n"
                            "\n"
                            "Z\t\\\\Cellar\\Music\tpersistent\n"
                            "M\t\\\\Office\\Shared Data\t\n";
    const std::vector<DriveLetterEntry> table = ParseDriveLetterTable(file);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].uncPath, QStringLiteral("\\\\Office\\Music"));
    EXPECT_EQ(table[1].letter, u'M');

    EXPECT_EQ(FormatDriveLetterTable(table), QByteArray("Z\t\\\\Office\\Music\tpersistent\n"
                                                        "M\t\\\\Office\\Shared Data\t\n"));
    EXPECT_EQ(ParseDriveLetterTable(FormatDriveLetterTable(table)), table);
    // An entry the format cannot carry is not written.
    EXPECT_FALSE(FormatDriveLetterLine({u'Y', QStringLiteral("\\\\a\\b\tc"), {}}));
    EXPECT_FALSE(FormatDriveLetterLine({u'Y', QStringLiteral("\\\\a\\b"), {QStringLiteral("x,y")}}));
}

} // namespace
} // namespace nasdock
