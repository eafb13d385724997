/*
 * Tests the helpers that name, sort, de-duplicate and compare ApplianceInfo records, and the one
 * that shortens text to a number of UTF-8 bytes. Short hand-written lists show each rule first.
 * Then RemoveDuplicateRecords and NameConflicts are compared with plain pairwise versions on
 * random lists, and finally run on 40,000 records whose results follow from arithmetic.
 */
#include "records/appliance_info.h"

#include <QStringList>

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

namespace nasdock {
namespace {

ApplianceInfo Record(const QString &name, const QString &ipText)
{
    ApplianceInfo record;
    record.deviceName = name;
    record.ipText = ipText;
    return record;
}

// The address is part of each entry, so a comparison shows which of several records with the same
// name survived, and in what order.
QStringList Names(const std::vector<ApplianceInfo> &list)
{
    QStringList names;
    for (const ApplianceInfo &record : list)
        names.append(record.deviceName + u'@' + record.ipText);
    return names;
}

TEST(ApplianceInfo, UniqueNameAndMacText)
{
    // The unique name ends in the last two bytes of the MAC address as upper-case hex: 0x34 and
    // 0xab give "34AB".
    ApplianceInfo record;
    record.macAddress = {0x02, 0x00, 0x00, 0x12, 0x34, 0xab};
    EXPECT_EQ(UniqueDeviceName(record), QStringLiteral("Corvantis-34AB"));
    EXPECT_EQ(FormatMacAddress(record.macAddress), QStringLiteral("02-00-00-12-34-AB"));

    // A name that already is the unique one, in other case.
    record.macAddress = {0x0a, 0x0b, 0x0c, 0x0d, 0x12, 0xab};
    record.deviceName = QStringLiteral("corvantis-12ab");
    EXPECT_EQ(UniqueDeviceName(record), QStringLiteral("Corvantis-12AB"));
    EXPECT_TRUE(SameText(UniqueDeviceName(record), record.deviceName));
    // Small bytes keep their leading zero, so 0x0f becomes "0F".
    EXPECT_EQ(FormatMacAddress({0, 1, 0x0f, 0x10, 0xfe, 0xff}), QStringLiteral("00-01-0F-10-FE-FF"));
}

TEST(ApplianceInfo, SortIsStableAndIgnoresCase)
{
    // The addresses rise in input order, so they reveal whether equal names kept it: the three
    // spellings of "alpha" must come out as .2, .4, .6. Case is ignored beyond ASCII too, which
    // makes "ÖL" and "öl" equal.
    std::vector<ApplianceInfo> list = {
        Record(QStringLiteral("beta"), QStringLiteral("10.0.0.1")),
        Record(QStringLiteral("Alpha"), QStringLiteral("10.0.0.2")),
        Record(QStringLiteral("ÖL"), QStringLiteral("10.0.0.3")),
        Record(QStringLiteral("ALPHA"), QStringLiteral("10.0.0.4")),
        Record(QStringLiteral("öl"), QStringLiteral("10.0.0.5")),
        Record(QStringLiteral("alpha"), QStringLiteral("10.0.0.6")),
    };
    SortByDeviceName(list);
    EXPECT_EQ(Names(list), QStringList({"Alpha@10.0.0.2", "ALPHA@10.0.0.4", "alpha@10.0.0.6", "beta@10.0.0.1",
                                        "ÖL@10.0.0.3", "öl@10.0.0.5"}));
}

TEST(ApplianceInfo, DuplicatesGoConflictsStay)
{
    // A duplicate needs both name and address equal, ignoring case. The second record repeats the
    // first and the last repeats the third, so three remain, each in the spelling that came first.
    std::vector<ApplianceInfo> list = {
        Record(QStringLiteral("Office"), QStringLiteral("192.168.1.5")),
        Record(QStringLiteral("OFFICE"), QStringLiteral("192.168.1.5")), // same appliance again
        Record(QStringLiteral("Office"), QStringLiteral("192.168.1.6")), // another one, same name
        Record(QStringLiteral("Cellar"), QStringLiteral("192.168.1.5")), // same address, other name
        Record(QStringLiteral("office"), QStringLiteral("192.168.1.6")),
    };
    RemoveDuplicateRecords(list);
    EXPECT_EQ(Names(list), QStringList({"Office@192.168.1.5", "Office@192.168.1.6", "Cellar@192.168.1.5"}));
    // The two Office records differ in address and therefore both stay, and each is flagged;
    // Cellar shares only an address, which is no conflict.
    EXPECT_EQ(NameConflicts(list), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(NameConflicts({}), std::vector<bool>{});
}

// The one-by-one forms of de-duplication and conflicts, as the rules state them.
std::vector<ApplianceInfo> KeepFirstOneByOne(const std::vector<ApplianceInfo> &list)
{
    std::vector<ApplianceInfo> kept;
    for (const ApplianceInfo &record : list) {
        // Comparing with the records already kept is enough, because a dropped record always
        // equals one of them.
        const bool duplicate = std::any_of(kept.begin(), kept.end(), [&](const ApplianceInfo &earlier) {
            return SameText(earlier.deviceName, record.deviceName) && SameText(earlier.ipText, record.ipText);
        });
        if (!duplicate)
            kept.push_back(record);
    }
    return kept;
}

std::vector<bool> ConflictsOneByOne(const std::vector<ApplianceInfo> &list)
{
    std::vector<bool> conflicts(list.size(), false);
    for (size_t i = 0; i < list.size(); ++i) {
        // The test i != j keeps a record from conflicting with itself. Addresses are not looked
        // at, so exact duplicates still in the list count as conflicts of each other.
        for (size_t j = 0; j < list.size(); ++j)
            conflicts[i] = conflicts[i] || (i != j && SameText(list[i].deviceName, list[j].deviceName));
    }
    return conflicts;
}

TEST(ApplianceInfo, DuplicatesAndConflictsAsTheOneByOneRules)
{
    // Names that differ in case only, in non-ASCII case, by a prefix, by a character that
    // only looks alike; addresses that differ in their text only.
    const QStringList names = {"Office", "OFFICE", "office", "Office2", "Offic", "ÖL", "öl", "Öl ", "ss", "ß", "", "K"};
    const QStringList addresses = {"192.0.2.20", "192.0.2.2", "192.0.2.200", "192.0.2.020"};
    // The fixed seed gives the same lists on every run, so a failing round can be repeated.
    std::mt19937 random(17);
    for (int round = 0; round < 300; ++round) {
        std::vector<ApplianceInfo> list;
        // Sizes run from 0 to 39, which allows empty and single-record lists.
        const int size = int(random() % 40);
        for (int i = 0; i < size; ++i) {
            ApplianceInfo record = Record(names[random() % names.size()], addresses[random() % addresses.size()]);
            record.serviceFlags = ServiceFlags::fromInt(quint32(i)); // tells records of equal name and address apart
            list.push_back(record);
        }
        // Odd rounds are sorted, so equal names stand side by side; even rounds leave them
        // scattered.
        if (round % 2)
            SortByDeviceName(list); // as the search hands them over
        EXPECT_EQ(NameConflicts(list), ConflictsOneByOne(list)) << Names(list).join(u',').toStdString();
        // Worked out before the next call, which changes the list in place.
        const std::vector<ApplianceInfo> expected = KeepFirstOneByOne(list);
        RemoveDuplicateRecords(list);
        EXPECT_EQ(list, expected) << Names(expected).join(u',').toStdString();
    }
}

TEST(ApplianceInfo, DuplicatesAndConflictsOfAFlood)
{
    // 40,000 records: 200 names (in changing case) over 250 addresses make 1,000 different
    // pairs, and the first 1,000 records are one of each.
    std::vector<ApplianceInfo> list;
    // Name and address numbers repeat together every 1,000 records, the least common multiple of
    // 200 and 250. Case follows i % 3, and 1,000 is not a multiple of 3, so a repeat can differ in
    // case: record 0 is "NAS-0", record 1000 "nas-0".
    for (int i = 0; i < 40000; ++i) {
        const QString name = QStringLiteral("nas-%1").arg(i % 200);
        list.push_back(Record(i % 3 ? name : name.toUpper(), QStringLiteral("192.0.2.%1").arg(i % 250)));
        list.back().serviceFlags = ServiceFlags::fromInt(quint32(i));
    }
    const std::vector<ApplianceInfo> first(list.begin(), list.begin() + 1000);
    std::vector<bool> conflicts = NameConflicts(list);
    // Each name occurs 200 times before duplicates are removed, so every record is in conflict.
    EXPECT_EQ(std::count(conflicts.begin(), conflicts.end(), true), 40000);
    RemoveDuplicateRecords(list);
    EXPECT_EQ(list, first);

    // One shared name among 40,000 others.
    list.clear();
    for (int i = 0; i < 40000; ++i)
        list.push_back(Record(QStringLiteral("nas-%1").arg(i), QStringLiteral("192.0.2.1")));
    // The match lies far from its partner and differs in case. All addresses are equal here, so a
    // check that looked at them would flag far more than two records.
    list[39999].deviceName = QStringLiteral("NAS-17");
    conflicts = NameConflicts(list);
    EXPECT_EQ(std::count(conflicts.begin(), conflicts.end(), true), 2);
    EXPECT_TRUE(conflicts[17]);
    EXPECT_TRUE(conflicts[39999]);
}

TEST(ApplianceInfo, FitUtf8KeepsWholeCharacters)
{
    // The limit counts UTF-8 bytes, not characters. "€" takes three, so "a€" needs 4 and is cut to
    // "a" at 3.
    EXPECT_EQ(FitUtf8(QStringLiteral("Office"), 63), QStringLiteral("Office"));
    EXPECT_EQ(FitUtf8(QString(70, u'x'), 63), QString(63, u'x'));
    EXPECT_EQ(FitUtf8(QStringLiteral("aé"), 2), QStringLiteral("a"));
    EXPECT_EQ(FitUtf8(QStringLiteral("a€"), 3), QStringLiteral("a"));
    EXPECT_EQ(FitUtf8(QStringLiteral("a€"), 4), QStringLiteral("a€"));
    // This character takes four bytes in UTF-8 and two QChars in a QString. With "ab" it needs 6,
    // so a limit of 5 must drop both halves of the pair.
    EXPECT_EQ(FitUtf8(QString::fromUtf8("ab\xf0\x9d\x84\x9e"), 5), QStringLiteral("ab"));
    EXPECT_EQ(FitUtf8(QString::fromUtf8("ab\xf0\x9d\x84\x9e"), 6), QString::fromUtf8("ab\xf0\x9d\x84\x9e"));
}

} // namespace
} // namespace nasdock
