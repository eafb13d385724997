#include "platform/smb_url.h"

#include <gtest/gtest.h>

namespace nasdock {
namespace {

TEST(SmbUrl, NamesFromTheNetworkCannotSteerTheUrl)
{
    struct Case {
        QString unc;
        QByteArray url;
    };
    const std::vector<Case> cases = {
        {u"\\\\Office"_qs, "smb://Office/"},
        {u"\\\\192.0.2.20\\Shared Files"_qs, "smb://192.0.2.20/Shared%20Files"},
        {u"\\\\Office\\Shared Media\\Music"_qs, "smb://Office/Shared%20Media/Music"},
        {u"\\\\Office\\Music\\"_qs, "smb://Office/Music"},
        // A user, a port, a query or a fragment stay part of the name.
        {u"\\\\user:pw@evil\\x"_qs, "smb://user%3Apw%40evil/x"},
        {u"\\\\Office\\a@b;c?d#e%f"_qs, "smb://Office/a%40b%3Bc%3Fd%23e%25f"},
        {u"\\\\Office\\Müsik"_qs, "smb://Office/M%C3%BCsik"},
        // Not network paths, or parts that would walk elsewhere.
        {u"\\\\Office\\.."_qs, ""},
        {u"\\\\Office\\."_qs, ""},
        {u"\\\\Office\\a/b"_qs, ""},
        {u"\\\\Office\\\\Music"_qs, ""},
        {QStringLiteral("\\\\Office\\a") + QChar(0) + u"b"_qs, ""},
        {u"\\\\Office\\line\nbreak"_qs, ""},
        {u"\\\\"_qs, ""},
        {u"Office\\Music"_qs, ""},
        {u"Z:\\"_qs, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SmbUrl(c.unc), c.url) << c.unc.toStdString();
}

// Connections go to addresses only: a server name would be resolved by whoever answers it.
TEST(SmbAddressUrl, OnlyAnAddressMakesAConnection)
{
    struct Case {
        QString unc;
        QByteArray url;
    };
    const std::vector<Case> cases = {
        {u"\\\\192.0.2.20\\Shared Media\\Music"_qs, "smb://192.0.2.20/Shared%20Media/Music"},
        {u"\\\\0.0.0.0\\a"_qs, "smb://0.0.0.0/a"},
        {u"\\\\Office\\Music"_qs, ""},
        {u"\\\\192.0.2.256\\Music"_qs, ""},
        {u"\\\\192.0.2\\Music"_qs, ""},
        {u"\\\\192.0.2.20.5\\Music"_qs, ""},
        {u"\\\\192.0.2.020\\Music"_qs, ""}, // octal to some resolvers
        {u"\\\\0x7f.0.0.1\\Music"_qs, ""},
        {u"\\\\192.0.2.20.\\Music"_qs, ""},
        {u"\\\\ 192.0.2.20\\Music"_qs, ""},
        {u"\\\\192.0.2.20\\.."_qs, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SmbAddressUrl(c.unc), c.url) << c.unc.toStdString();

    EXPECT_EQ(WithServer(u"\\\\Office\\Music\\a.mp3"_qs, u"192.0.2.20"_qs), u"\\\\192.0.2.20\\Music\\a.mp3");
    EXPECT_EQ(WithServer(u"\\\\192.0.2.20\\Music"_qs, u"Office"_qs), u"\\\\Office\\Music");
    // A name that cannot be one part of a path gives nothing.
    for (const QString &name : {QString(), u"a\\b"_qs, u".."_qs, u"x\ny"_qs})
        EXPECT_EQ(WithServer(u"\\\\192.0.2.20\\Music"_qs, name), QString()) << name.toStdString();
}

} // namespace
} // namespace nasdock
