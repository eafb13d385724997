/*
 * Pins the rules for adding a shared folder: which complaint a new share draws first, how a
 * comma-separated volume string becomes a sorted list, which drive letters are offered, and the
 * exact wording of two password prompts. The expectations compare whole strings and whole lists,
 * so a change of wording or order fails here. For the letters, a fake network supplies a mask of
 * present drives and scripted result codes, which each stage of that test resets before asking
 * again.
 */
#include "admin/add_share_checks.h"
#include "platform/network_drives.h"

#include <map>

#include <gtest/gtest.h>

namespace nasdock {
namespace {

TEST(AddShareChecks, InOrder)
{
    const QString forbidden =
        u"A shared folder name cannot contain any of the following characters:\n\\ / : * ? \" < > |"_qs;
    // One row: the input and the first complaint it must draw, with nullopt meaning the share is
    // accepted. Rows with several faults fix the order: empty name, forbidden character, reserved
    // name, blank password, mismatch. An empty confirmation beside "pw" counts as blank, not as a
    // mismatch.
    struct Case {
        const char *name;
        AddShareInput input;
        std::optional<QString> message;
    } const cases[] = {
        {"empty name", {u""_qs, SecretText(u"a"), SecretText(u"b"), false}, u"Enter a name for the shared folder"_qs},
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
        {"forbidden before reserved and password checks",
         {u"con:fig"_qs, SecretText(u"a"), SecretText(u"b"), false},
         forbidden},
        {"config is reserved",
         {u"config"_qs, {}, {}, true},
         u"Shared folder config is reserved. Choose a different name."_qs},
        {"Config passes", {u"Config"_qs, {}, {}, true}, std::nullopt},
        {"leading and trailing blanks pass", {u" music "_qs, {}, {}, true}, std::nullopt},
        {"public skips the password checks", {u"Music"_qs, SecretText(u"a"), SecretText(u"b"), true}, std::nullopt},
        {"private, blank password",
         {u"Music"_qs, SecretText(u""), SecretText(u""), false},
         u"Password should not be blank."_qs},
        {"private, confirmation empty",
         {u"Music"_qs, SecretText(u"pw"), SecretText(u""), false},
         u"Password should not be blank."_qs},
        {"private, mismatch",
         {u"Music"_qs, SecretText(u"pw"), SecretText(u"Pw"), false},
         u"Passwords do not match."_qs},
        {"private, same", {u"Music"_qs, SecretText(u"pw"), SecretText(u"pw"), false}, std::nullopt},
        {"characters like & = # % pass", {u"A&b=c #%"_qs, {}, {}, true}, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CheckNewShare(c.input), c.message) << c.name;
}

TEST(AddShareChecks, VolumesSortedWithEmptyItemsAndFirstOneFirst)
{
    // The blank after a comma is dropped, and the order ignores case: by character code "Volume1"
    // would come before "archive".
    EXPECT_EQ(VolumeEntries("Volume2, archive,Volume1"), (QStringList{u"archive"_qs, u"Volume1"_qs, u"Volume2"_qs}));
    // An empty item between two commas is kept and sorts first, while an empty string as a whole
    // gives no items at all.
    EXPECT_EQ(VolumeEntries("b,,a"), (QStringList{u""_qs, u"a"_qs, u"b"_qs}));
    EXPECT_EQ(VolumeEntries(""), QStringList());
}

// Letters as the network names them; everything else is free.
class LetterDrives final : public NetworkDrives {
public:
    // Bit 0 stands for A and bit 25 for Z.
    std::uint32_t present = 0;
    std::map<char16_t, std::vector<int>> answers; // consumed in order; the last one repeats
    int asked = 0;

    std::vector<DriveLetterEntry> Connections() override { return {}; }
    std::uint32_t LogicalDrives() override { return present; }
    UniversalName GetUniversalName(QChar letter) override
    {
        ++asked;
        auto it = answers.find(letter.unicode());
        if (it == answers.end())
            return {win_error::kNotConnected, {}};
        // A scripted list must hold at least one code, since front() on an empty vector is
        // undefined.
        const int answer = it->second.front();
        // The last code is never erased: X answers pending twice and then not connected for good,
        // while W stays pending however often it is asked.
        if (it->second.size() > 1)
            it->second.erase(it->second.begin());
        return {answer, {}};
    }
    int AddConnection(QChar, const QString &, const std::optional<SecretText> &, bool,
                      const ApplianceIdentity &) override
    {
        return 0;
    }
    int CancelConnection(QChar, bool, bool) override { return 0; }
    QString LocalPath(QChar) override { return {}; }
};

// Spells an expected list as one string: u"ZY" becomes the two items "Z" and "Y", in that order.
QStringList Letters(const char16_t *text)
{
    QStringList list;
    for (const char16_t *c = text; *c; ++c)
        list.append(QString(QChar(*c)));
    return list;
}

TEST(AddShareChecks, FreeLettersZDownToD)
{
    LetterDrives drives;
    // With no drive present and no scripted answer, 23 letters come back; A, B and C are not
    // offered even when free.
    EXPECT_EQ(AddShareDriveLetters(drives), Letters(u"ZYXWVUTSRQPONMLKJIHGFED"));

    // Drives C, D and Z present, nothing mapped: Y down to E.
    drives.present = (1u << 2) | (1u << 3) | (1u << 25);
    EXPECT_EQ(AddShareDriveLetters(drives), Letters(u"YXWVUTSRQPONMLKJIHGFE"));

    // A remembered but disconnected letter, a connected one and other answers are left out;
    // a pending answer is waited for, and a letter that stays pending is passed over.
    drives.present = 0;
    drives.answers = {{u'Z', {win_error::kConnectionUnavail}},
                      {u'Y', {win_error::kSuccess}},
                      {u'X', {win_error::kIoPending, win_error::kIoPending, win_error::kNotConnected}},
                      {u'W', {win_error::kIoPending}},
                      {u'V', {win_error::kBadDevice}}};
    // The callback does nothing, so pending answers cost the test no waiting. W's script never
    // ends, so this call returns only because the retries are limited. Of the five scripted
    // letters only X ends as not connected, the one code that counts as free.
    EXPECT_EQ(AddShareDriveLetters(drives, [](int) {}), Letters(u"XUTSRQPONMLKJIHGFED"));
}

TEST(AddShareChecks, Prompts)
{
    // The administrator prompt gets a bare name and puts the two backslashes before it; the share
    // prompt below gets a full path and shows it unchanged.
    EXPECT_EQ(AdminPasswordPrompt(u"Office"_qs), u"Enter administrator username/password for Corvantis:\n\\\\Office");
    EXPECT_EQ(SharePasswordPrompt(u"\\\\Office\\Private"_qs),
              u"Enter password to connect to the private shared folder: \\\\Office\\Private");
}

} // namespace
} // namespace nasdock
