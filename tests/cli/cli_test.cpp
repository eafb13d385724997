#include "cli/search_command.h"
#include "discovery/search.h"
#include "discovery_fakes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <gtest/gtest.h>

namespace nasdock {
namespace {

using namespace nasdock::testing;

struct CliFixture : ::testing::Test {
    int Run(const QStringList &arguments)
    {
        output.clear();
        errors.clear();
        QTextStream out(&output);
        QTextStream err(&errors);
        ApplianceSearch search(udp, resolver, local, std::chrono::milliseconds(1));
        return RunSearchCommand(arguments, search, out, err);
    }

    FakeUdp udp{NetworkOf({{Ipv4(192, 0, 2, 21), "KX-Corvantis", Mac(0x01)},
                           {Ipv4(192, 0, 2, 20), "Office", {0x02, 0x00, 0x00, 0x12, 0x34, 0xab}},
                           {Ipv4(192, 0, 2, 22), "office", Mac(0x02)}})};
    FakeResolver resolver;
    FakeLocalAddresses local{{Ipv4(192, 0, 2, 255)}};
    QString output;
    QString errors;
};

TEST_F(CliFixture, JsonListsEveryApplianceWithConflicts)
{
    ASSERT_EQ(Run({"search", "--json"}), kExitFound);
    const QJsonArray list = QJsonDocument::fromJson(output.toUtf8()).array();
    ASSERT_EQ(list.size(), 3);
    const QJsonObject office = list.at(1).toObject();
    EXPECT_EQ(office.keys(), QStringList({"conflict", "deviceName", "ipText", "macAddress"}));
    EXPECT_EQ(office.value("deviceName").toString(), QStringLiteral("Office"));
    EXPECT_EQ(office.value("ipText").toString(), QStringLiteral("192.0.2.20"));
    EXPECT_EQ(office.value("macAddress").toString(), QStringLiteral("02-00-00-12-34-AB"));
    EXPECT_TRUE(office.value("conflict").toBool());
    EXPECT_EQ(list.at(0).toObject().value("deviceName").toString(), QStringLiteral("KX-Corvantis"));
    EXPECT_FALSE(list.at(0).toObject().value("conflict").toBool());
    EXPECT_TRUE(list.at(2).toObject().value("conflict").toBool());
}

TEST_F(CliFixture, TableShowsTheDeviceListColumns)
{
    ASSERT_EQ(Run({"search"}), kExitFound);
    const QStringList lines = output.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].split(u' ', Qt::SkipEmptyParts),
              QStringList({"Device", "Name", "IP", "Address", "MAC", "Address", "Conflict"}));
    EXPECT_EQ(lines[2].split(u' ', Qt::SkipEmptyParts), QStringList({"Office", "192.0.2.20", "02-00-00-12-34-AB", "yes"}));
    EXPECT_EQ(lines[1].split(u' ', Qt::SkipEmptyParts).last(), QStringLiteral("no"));
}

TEST_F(CliFixture, ExitStatus)
{
    struct Case {
        QStringList arguments;
        int status;
    };
    const Case cases[] = {
        {{"search", "--help"}, kExitFound},
        {{"search", "-h"}, kExitFound},
        {{"search", "--jsno"}, kExitUsage},
        {{"search", "extra"}, kExitUsage},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Run(c.arguments), c.status) << c.arguments.join(u' ').toStdString();
    EXPECT_TRUE(udp.exchanges().empty()); // none of these searched

    local.addresses.clear();
    udp.sendSucceeds = false;
    EXPECT_EQ(Run({"search", "--json"}), kExitNotFound);
    EXPECT_EQ(QJsonDocument::fromJson(output.toUtf8()).array().size(), 0);
    EXPECT_EQ(Run({"search"}), kExitNotFound);
    EXPECT_TRUE(output.isEmpty());
    EXPECT_EQ(errors, QStringLiteral("Corvantis not found.\n"));
}

} // namespace
} // namespace nasdock
