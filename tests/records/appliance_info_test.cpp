#include "records/appliance_info.h"

#include <QStringList>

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

QStringList Names(const std::vector<ApplianceInfo> &list)
{
    QStringList names;
    for (const ApplianceInfo &record : list)
        names.append(record.deviceName + u'@' + record.ipText);
    return names;
}

TEST(ApplianceInfo, UniqueNameAndMacText)
{
    ApplianceInfo record;
    record.macAddress = {0x02, 0x00, 0x00, 0x12, 0x34, 0xab};
    EXPECT_EQ(UniqueDeviceName(record), QStringLiteral("Corvantis-34AB"));
    EXPECT_EQ(FormatMacAddress(record.macAddress), QStringLiteral("02-00-00-12-34-AB"));

    // A name that already is the unique one, in other case.
    record.macAddress = {0x0a, 0x0b, 0x0c, 0x0d, 0x12, 0xab};
    record.deviceName = QStringLiteral("corvantis-12ab");
    EXPECT_EQ(UniqueDeviceName(record), QStringLiteral("Corvantis-12AB"));
    EXPECT_TRUE(SameText(UniqueDeviceName(record), record.deviceName));
    EXPECT_EQ(FormatMacAddress({0, 1, 0x0f, 0x10, 0xfe, 0xff}), QStringLiteral("00-01-0F-10-FE-FF"));
}

TEST(ApplianceInfo, SortIsStableAndIgnoresCase)
{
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
    std::vector<ApplianceInfo> list = {
        Record(QStringLiteral("Office"), QStringLiteral("192.168.1.5")),
        Record(QStringLiteral("OFFICE"), QStringLiteral("192.168.1.5")), // same appliance again
        Record(QStringLiteral("Office"), QStringLiteral("192.168.1.6")), // another one, same name
        Record(QStringLiteral("Cellar"), QStringLiteral("192.168.1.5")), // same address, other name
        Record(QStringLiteral("office"), QStringLiteral("192.168.1.6")),
    };
    RemoveDuplicateRecords(list);
    EXPECT_EQ(Names(list), QStringList({"Office@192.168.1.5", "Office@192.168.1.6", "Cellar@192.168.1.5"}));
    EXPECT_EQ(NameConflicts(list), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(NameConflicts({}), std::vector<bool>{});
}

TEST(ApplianceInfo, FitUtf8KeepsWholeCharacters)
{
    EXPECT_EQ(FitUtf8(QStringLiteral("Office"), 63), QStringLiteral("Office"));
    EXPECT_EQ(FitUtf8(QString(70, u'x'), 63), QString(63, u'x'));
    EXPECT_EQ(FitUtf8(QStringLiteral("aé"), 2), QStringLiteral("a"));
    EXPECT_EQ(FitUtf8(QStringLiteral("a€"), 3), QStringLiteral("a"));
    EXPECT_EQ(FitUtf8(QStringLiteral("a€"), 4), QStringLiteral("a€"));
    EXPECT_EQ(FitUtf8(QString::fromUtf8("ab\xf0\x9d\x84\x9e"), 5), QStringLiteral("ab"));
    EXPECT_EQ(FitUtf8(QString::fromUtf8("ab\xf0\x9d\x84\x9e"), 6), QString::fromUtf8("ab\xf0\x9d\x84\x9e"));
}

} // namespace
} // namespace nasdock
