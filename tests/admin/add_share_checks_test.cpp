#include "admin/add_share_checks.h"

#include <gtest/gtest.h>

namespace nasdock {
namespace {

TEST(AddShareChecks, InOrder)
{
    const QString forbidden =
        u"A shared folder name cannot contain any of the following characters:\n\\ / : * ? \" < > |"_qs;
    struct Case {
        const char *name;
        AddShareInput input;
        std::optional<QString> message;
    } const cases[] = {
        {"empty name", {u""_qs, u"a"_qs, u"b"_qs, false}, u"Enter a name for the shared folder"_qs},
        {"empty name before anything else", {u""_qs, {}, {}, true}, u"Enter a name for the shared folder"_qs},
        {"backslash", {u"a\\b"_qs, {}, {}, true}, forbidden},
        {"slash", {u"a/b"_qs, {}, {}, true}, forbidden},
        {"colon", {u"a:"_qs, {}, {}, true}, forbidden},
        {"asterisk", {u"*"_qs, {}, {}, true}, forbidden},
        {"question mark", {u"a?"_qs, {}, {}, true}, forbidden},
        {"double quote", {u"\"a\""_qs, {}, {}, true}, forbidden},
        {"less than", {u"<"_qs, {}, {}, true}, forbidden},
        {"greater than", {u">"_qs, {}, {}, true}, forbidden},
        {"bar", {u"a|b"_qs, {}, {}, true}, forbidden},
        {"forbidden before reserved and password checks", {u"con:fig"_qs, u"a"_qs, u"b"_qs, false}, forbidden},
        {"config is reserved", {u"config"_qs, {}, {}, true}, u"Shared folder config is reserved. Choose a different name."_qs},
        {"Config passes", {u"Config"_qs, {}, {}, true}, std::nullopt},
        {"leading and trailing blanks pass", {u" music "_qs, {}, {}, true}, std::nullopt},
        {"public skips the password checks", {u"Music"_qs, u"a"_qs, u"b"_qs, true}, std::nullopt},
        {"private, blank password", {u"Music"_qs, u""_qs, u""_qs, false}, u"Password should not be blank."_qs},
        {"private, confirmation empty", {u"Music"_qs, u"pw"_qs, u""_qs, false}, u"Password should not be blank."_qs},
        {"private, mismatch", {u"Music"_qs, u"pw"_qs, u"Pw"_qs, false}, u"Passwords do not match."_qs},
        {"private, same", {u"Music"_qs, u"pw"_qs, u"pw"_qs, false}, std::nullopt},
        {"characters like & = # % pass", {u"A&b=c #%"_qs, {}, {}, true}, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CheckNewShare(c.input), c.message) << c.name;
}

TEST(AddShareChecks, VolumesSortedWithEmptyItemsAndFirstOneFirst)
{
    EXPECT_EQ(VolumeEntries("Volume2, archive,Volume1"),
              (QStringList{u"archive"_qs, u"Volume1"_qs, u"Volume2"_qs}));
    EXPECT_EQ(VolumeEntries("b,,a"), (QStringList{u""_qs, u"a"_qs, u"b"_qs}));
    EXPECT_EQ(VolumeEntries(""), QStringList());
}

TEST(AddShareChecks, FreeLettersZDownToDWithoutMappedOrRemembered)
{
    QStringList all;
    for (char16_t c = u'Z'; c >= u'D'; --c)
        all.append(QString(QChar(c)));
    EXPECT_EQ(FreeDriveLetters({}), all);
    EXPECT_EQ(all.size(), 23);

    const std::vector<DriveLetterEntry> table{
        {QChar(u'Z'), u"\\\\Office\\Music"_qs, {u"persistent"_qs}},
        {QChar(u'E'), u"\\\\Gone\\Old"_qs, {}}, // remembered but not connected: still not offered
        {QChar(u'B'), u"\\\\Office\\B"_qs, {}},
    };
    QStringList expected = all;
    expected.removeAll(u"Z"_qs);
    expected.removeAll(u"E"_qs);
    EXPECT_EQ(FreeDriveLetters(table), expected);
}

TEST(AddShareChecks, Prompts)
{
    EXPECT_EQ(AdminPasswordPrompt(u"Office"_qs), u"Enter administrator username/password for Corvantis:\n\\\\Office");
    EXPECT_EQ(SharePasswordPrompt(u"\\\\Office\\Private"_qs),
              u"Enter password to connect to the private shared folder: \\\\Office\\Private");
}

} // namespace
} // namespace nasdock
