/*
 * Checks the text format in which drive letters are kept, and the choice of the network path a
 * kept letter is restored to. Lines are parsed to entries and formatted back, and both directions
 * refuse what would not survive the round trip. An entry may also carry the identity of its
 * appliance, which then decides where the letter goes when the appliance has a new address.
 */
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

    // The flags field is empty but its tab is present, and the trailing CR must not turn into a
    // flag.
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
    // Each line departs from a valid one in a single way where no remark says so: two letters, a
    // digit or nothing in place of the letter, an empty path part, a control character, or an
    // empty flag between two commas.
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
    // Z appears twice and the first line wins, so Cellar is dropped. With the garbage and the
    // blank line skipped too, two entries remain.
    const QByteArray file = "Z\t\\\\Office\\Music\tpersistent\r\n"
                            "garbage line\n"
                            "\n"
                            "Z\t\\\\Cellar\\Music\tpersistent\n"
                            "M\t\\\\Office\\Shared Data\t\n";
    const std::vector<DriveLetterEntry> table = ParseDriveLetterTable(file);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].uncPath, QStringLiteral("\\\\Office\\Music"));
    EXPECT_EQ(table[1].letter, u'M');

    // Writing ends lines with a plain newline whatever the input had. The M line keeps the tab
    // before its empty flags, since the parser rejects a line without that field.
    EXPECT_EQ(FormatDriveLetterTable(table), QByteArray("Z\t\\\\Office\\Music\tpersistent\n"
                                                        "M\t\\\\Office\\Shared Data\t\n"));
    EXPECT_EQ(ParseDriveLetterTable(FormatDriveLetterTable(table)), table);
    // An entry the format cannot carry is not written.
    EXPECT_FALSE(FormatDriveLetterLine({u'Y', QStringLiteral("\\\\a\\b\tc"), {}}));
    // A comma separates flags, so the single flag x,y would read back as two; the writer gives
    // nothing instead.
    EXPECT_FALSE(FormatDriveLetterLine({u'Y', QStringLiteral("\\\\a\\b"), {QStringLiteral("x,y")}}));
}

// A letter is kept with the appliance's address, MAC address and name; a name from the network
// cannot end its field or its line.
TEST(DriveLetterTable, KeepsWhatIdentifiesTheAppliance)
{
    const DriveLetterEntry entry{u'Z', u"\\\\192.0.2.20\\Music"_qs, {u"persistent"_qs},
                                 {u"Off\tice\n50% \u00d6"_qs, u"00-80-92-0A-0B-20"_qs}};
    const std::optional<QString> line = FormatDriveLetterLine(entry);
    ASSERT_TRUE(line);
    // The identity adds two fields, MAC and then name. In the name a tab becomes %09, a newline
    // %0A and a percent sign %25, while Ö stays as it is. Escaping the percent sign itself is what
    // makes the reading back unambiguous.
    EXPECT_EQ(*line, u"Z\t\\\\192.0.2.20\\Music\tpersistent\t00-80-92-0A-0B-20\tOff%09ice%0A50%25 \u00d6");
    EXPECT_EQ(ParseDriveLetterLine(*line), entry);
    EXPECT_EQ(ParseDriveLetterTable(FormatDriveLetterTable({entry, entry})).size(), 1u);

    // In turn: a MAC of five bytes, a MAC with colons, and a name without the MAC field before it.
    // The format takes the MAC with hyphens, unlike ParseMacAddress, which reads both forms.
    for (const char16_t *bad : {u"Z\t\\\\192.0.2.20\\Music\tpersistent\t00-80-92-0A-0B\tOffice",
                                u"Z\t\\\\192.0.2.20\\Music\tpersistent\t00:80:92:0A:0B:20\tOffice",
                                u"Z\t\\\\192.0.2.20\\Music\tpersistent\tOffice"})
        EXPECT_FALSE(ParseDriveLetterLine(QStringView(bad))) << QString::fromUtf16(bad).toStdString();
    EXPECT_FALSE(FormatDriveLetterLine({u'Y', u"\\\\192.0.2.20\\Music"_qs, {}, {u"Office"_qs, u"nope"_qs}}));
}

// At start a remembered letter goes where its appliance answers now.
TEST(DriveLetterTable, RestoreTargetFollowsTheAppliance)
{
    // The address is set as text alone, and the expected paths use that text as their server part.
    // The last MAC byte tells the records apart.
    const auto appliance = [](const char16_t *name, const char16_t *ip, quint8 last) {
        ApplianceInfo record;
        record.deviceName = QString::fromUtf16(name);
        record.ipText = QString::fromUtf16(ip);
        record.macAddress = {0x00, 0x80, 0x92, 0x0a, 0x0b, last};
        return record;
    };
    const ApplianceInfo office = appliance(u"Office", u"192.0.2.33", 0x20);
    const ApplianceInfo cellar = appliance(u"Cellar", u"192.0.2.21", 0x21);
    // Has the name of the real Office, apart from case, but another MAC. It tests that a name
    // cannot stand in for a known MAC.
    const ApplianceInfo fakeOffice = appliance(u"office", u"192.0.2.19", 0x19);
    const ApplianceIdentity officeId{u"Office"_qs, u"00-80-92-0A-0B-20"_qs};

    struct Case {
        const char *what;
        DriveLetterEntry entry;
        std::vector<ApplianceInfo> found;
        std::optional<QString> path;
    };
    const std::vector<Case> cases = {
        {"by MAC, at its new address", {u'Z', u"\\\\192.0.2.20\\Music"_qs, {}, officeId}, {cellar, office},
         u"\\\\192.0.2.33\\Music"_qs},
        {"by MAC, whatever answers to its name", {u'Z', u"\\\\192.0.2.20\\Music"_qs, {}, officeId},
         {fakeOffice, office}, u"\\\\192.0.2.33\\Music"_qs},
        {"by MAC, away", {u'Z', u"\\\\192.0.2.20\\Music"_qs, {}, officeId}, {fakeOffice, cellar}, std::nullopt},
        {"earlier form, by its one name", {u'Z', u"\\\\Office\\Music"_qs, {}, {}}, {cellar, office},
         u"\\\\192.0.2.33\\Music"_qs},
        {"earlier form, two answer to the name", {u'Z', u"\\\\Office\\Music"_qs, {}, {}}, {fakeOffice, office},
         std::nullopt},
        {"earlier form, by address", {u'Z', u"\\\\192.0.2.21\\Music"_qs, {}, {}}, {office, cellar},
         u"\\\\192.0.2.21\\Music"_qs},
        {"nothing found", {u'Z', u"\\\\Office\\Music"_qs, {}, {}}, {}, std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<RestoreTarget> target = RestoreTargetOf(c.entry, c.found);
        // Both sides must agree on having a value, so after the check for an empty target below,
        // both the target and the expected path can be dereferenced.
        ASSERT_EQ(target.has_value(), c.path.has_value()) << c.what;
        if (!target)
            continue;
        EXPECT_EQ(target->uncPath, *c.path) << c.what;
        EXPECT_FALSE(target->appliance.macAddress.isEmpty()) << c.what;
    }
    // A letter of the earlier form is then kept with the appliance's identity.
    EXPECT_EQ(RestoreTargetOf({u'Z', u"\\\\Office\\Music"_qs, {}, {}}, {office})->appliance, officeId);
}

} // namespace
} // namespace nasdock
