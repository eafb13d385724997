// The web administration pages read through a scanner that follows the client's
// reply grammar: first line holding the marker, value two lines further, lines of
// at most 259 characters, CR LF read as one line feed, bracketed lists.

#include "admin_pages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Returns what the reply says about the marker, or an empty string when no line holds it. A value
// line of ["a","b"] gives a,b; a value without a bracket comes back whole, with its line feed. The
// tests rely on the empty result to tell a refused operation from a successful one.
std::string scanReply(const std::string &body, const std::string &marker)
{
    std::string text;
    for (size_t i = 0; i < body.size(); ++i)
        if (!(body[i] == '\r' && i + 1 < body.size() && body[i + 1] == '\n'))
            text += body[i];
    std::vector<std::string> lines;
    for (size_t pos = 0; pos < text.size();) {
        size_t nl = text.find('\n', pos);
        // The line feed counts towards the 259 characters. Pieces of a longer line become lines of
        // their own: 300 characters give 259 and 41. That matters for the step of two lines below,
        // which counts pieces.
        size_t end = std::min(nl == std::string::npos ? text.size() : nl + 1, pos + 259);
        lines.push_back(text.substr(pos, end - pos));
        pos = end;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(marker) == std::string::npos)
            continue;
        std::string value = lines[std::min(i + 2, lines.size() - 1)];
        auto open = value.find('[');
        if (open == std::string::npos)
            return value;
        value.erase(0, open + 1);
        // Quotes go but backslashes stay, which is why the tests expect Bob\'s with its backslash.
        // The first closing bracket then ends the list, even one inside a name.
        value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
        auto close = value.find(']');
        return close == std::string::npos ? value : value.substr(0, close);
    }
    return {};
}

// Splits at each comma and skips blanks after it, so "a, b" gives a and b. An empty list gives no
// items instead of one empty item, while a trailing comma, as in "a,", gives a last empty item.
std::vector<std::string> items(const std::string &list)
{
    std::vector<std::string> out;
    if (list.empty())
        return out;
    size_t pos = 0;
    for (;;) {
        size_t comma = list.find(',', pos);
        out.push_back(list.substr(pos, comma - pos));
        if (comma == std::string::npos)
            return out;
        pos = list.find_first_not_of(" \t", comma + 1);
        if (pos == std::string::npos)
            pos = list.size();
    }
}

const char *const kBasicAdminSecret = "Basic YWRtaW46czNjcmV0"; // admin:s3cret

// One appliance, with shares spread over a volume and two USB disks. The served list also holds
// four shares that the description does not name (Shared Files, Shared Media, Shared Data,
// config), so the counts below start from 4 + 4 = 8.
class AdminPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = sim::parseWorld(R"({"appliances": [{
            "address": "192.0.2.20", "deviceName": "Office", "mac": "02-00-00-12-34-AB",
            "admin": {"user": "admin", "password": "s3cret"},
            "volumes": ["Volume1", "Volume2"],
            "shares": [{"name": "USB Disk", "disk": "usb1"}, {"name": "Camera", "disk": "usb1"},
                       {"name": "Stick", "disk": "usb2"},
                       {"name": "Private", "volume": "Volume2", "password": "pw"}]}]})");
    }

    sim::PageReply get(const std::string &path, std::multimap<std::string, std::string> params = {},
                       const std::string &auth = kBasicAdminSecret)
    {
        return sim::servePage(world, 0, sim::PageRequest{path, std::move(params), auth});
    }
    std::string value(const std::string &path, const std::string &marker,
                      std::multimap<std::string, std::string> params = {})
    {
        sim::PageReply r = get(path, std::move(params));
        EXPECT_EQ(r.status, 200) << path;
        return scanReply(r.body, marker);
    }
    std::vector<std::string> shareNames() { return items(value("filesharing/share_info.asp", "shares()")); }
    std::string state()
    { // everything a request could change
        const sim::Appliance &a = world.appliances[0];
        std::string s = a.deviceName + "|" + a.language + "|" + (a.languageSet ? "set" : "") + "|";
        for (const auto &share : a.shares)
            s += share.name + "/" + share.volume + "/" + share.password + ";";
        return s;
    }

    sim::World world;
};

TEST_F(AdminPages, VolumeListAndShareInformationReadAsTheClientReadsThem)
{
    EXPECT_EQ(value("drivemgt/pool_info.asp", "pool_names()"), "Volume1,Volume2");
    const std::string info = "/filesharing/share_info.asp";
    EXPECT_EQ(value(info, "shares()"), "Shared Files,Shared Media,Shared Data,config,USB Disk,Camera,Stick,Private");
    // Runs in parallel with the list above: each entry is the place of the share at the same
    // position. Foreign shares are those on the USB disks, with a parallel list of their own.
    EXPECT_EQ(value(info, "share_pools()"), "Volume1,Volume1,Volume1,Volume1,usb1,usb1,usb2,Volume2");
    EXPECT_EQ(value(info, "foreign_shares()"), "USB Disk,Camera,Stick");
    EXPECT_EQ(value(info, "foreign_share_disks()"), "usb1,usb1,usb2");
}

TEST_F(AdminPages, PagesAnswerWithAndWithoutLeadingSlash)
{
    for (const char *path : {"drivemgt/pool_info.asp", "/drivemgt/pool_info.asp", "generalsetup/dump.asp",
                             "/generalsetup/dump.asp", "/", ""})
        EXPECT_EQ(get(path).status, 200) << path;
}

TEST_F(AdminPages, CreatedShareIsListedAndDeletedShareIsGone)
{
    // The volume is sent in lower case and must still be found; the page then lists it under its
    // own spelling, Volume2.
    sim::PageReply created =
        get("filesharing/addshare_process.asp",
            {{"new_share_name", "Bob's Music"}, {"new_share_pool", "volume2"}, {"share_password", "pw2"}});
    EXPECT_TRUE(created.sharesChanged);
    EXPECT_EQ(scanReply(created.body, "create_share_success()"), "Bob\\'s Music");
    EXPECT_EQ(shareNames().back(), "Bob\\'s Music"); // an apostrophe is written as backslash-apostrophe
    EXPECT_EQ(items(value("filesharing/share_info.asp", "share_pools()")).back(), "Volume2");
    // Refers into the share list, so it must not be used after the deletion below.
    const sim::Share &share = world.appliances[0].shares.back();
    EXPECT_TRUE(share.isPrivate());
    EXPECT_NE(share.id, world.appliances[0].shares.front().id);

    // The name is sent in another case and without the backslash; escaping belongs to the reply
    // only.
    sim::PageReply deleted =
        get("filesharing/delete_share_result.asp", {{"share", "bob's music"}, {"pool", "Volume2"}});
    EXPECT_TRUE(deleted.sharesChanged);
    EXPECT_FALSE(scanReply(deleted.body, "delete_share_success();").empty());
    EXPECT_EQ(shareNames().size(), 8u);

    // Deleting a share that is gone is no HTTP error: the status stays 200, and the missing marker
    // tells the failure.
    sim::PageReply again = get("filesharing/delete_share_result.asp", {{"share", "Bob's Music"}, {"pool", "Volume2"}});
    EXPECT_FALSE(again.sharesChanged);
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(scanReply(again.body, "delete_share_success();"), "");
}

TEST_F(AdminPages, RefusedOperationsReportFailureAndChangeNothing)
{
    const std::string before = state();
    struct Case {
        const char *path, *marker;
        std::multimap<std::string, std::string> params;
    };
    // The fields are present but their values must be refused. An existing name counts in any
    // case; slash, comma, quote, square brackets and a line break are turned down; Volume9 and
    // usb9 do not exist. Private is not on the volume given, and config cannot be deleted although
    // name and volume fit. A comma or closing bracket in a name would also break the lists as
    // items and scanReply read them.
    const Case cases[] = {
        {"filesharing/addshare_process.asp",
         "create_share_success()",
         {{"new_share_name", "shared files"}, {"new_share_pool", "Volume1"}}},
        {"filesharing/addshare_process.asp",
         "create_share_success()",
         {{"new_share_name", "New"}, {"new_share_pool", "Volume9"}}},
        {"filesharing/addshare_process.asp",
         "create_share_success()",
         {{"new_share_name", ""}, {"new_share_pool", "Volume1"}}},
        {"filesharing/addshare_process.asp",
         "create_share_success()",
         {{"new_share_name", "a/b"}, {"new_share_pool", "Volume1"}}},
        {"filesharing/addshare_process.asp",
         "create_share_success()",
         {{"new_share_name", "x,y"}, {"new_share_pool", "Volume1"}}},
        {"filesharing/addshare_process.asp",
         "create_share_success()",
         {{"new_share_name", "q\"q"}, {"new_share_pool", "Volume1"}}},
        {"filesharing/addshare_process.asp",
         "create_share_success()",
         {{"new_share_name", "[global]"}, {"new_share_pool", "Volume1"}}},
        {"filesharing/addshare_process.asp",
         "create_share_success()",
         {{"new_share_name", "New"}, {"new_share_pool", "Volume1"}, {"share_password", "line\nbreak"}}},
        {"filesharing/delete_share_result.asp", "delete_share_success();", {{"share", "Private"}, {"pool", "Volume1"}}},
        {"filesharing/delete_share_result.asp", "delete_share_success();", {{"share", "Nothing"}, {"pool", "Volume1"}}},
        {"filesharing/delete_share_result.asp", "delete_share_success();", {{"share", "config"}, {"pool", "Volume1"}}},
        {"drivemgt/safely_remove_disk_result.asp", "disconnect_success()", {{"disk", "usb9"}}},
        {"drivemgt/safely_remove_disk_result.asp", "disconnect_success()", {{"disk", ""}}},
    };
    for (const Case &c : cases) {
        sim::PageReply r = get(c.path, c.params);
        // begin() needs at least one parameter in each case. The map is sorted by key, so for
        // share deletions the text printed is the pool, not the share.
        EXPECT_EQ(r.status, 200) << c.path << " " << c.params.begin()->second;
        EXPECT_EQ(scanReply(r.body, c.marker), "") << c.path << " " << c.params.begin()->second;
        EXPECT_FALSE(r.sharesChanged);
    }
    EXPECT_EQ(state(), before);
}

TEST_F(AdminPages, BadRequestsGet400AndChangeNothing)
{
    const std::string before = state();
    // A missing field or an unacceptable device setting gets 400, in contrast to the refusals
    // above, which answer 200. German alone fails for want of submit. An empty share name is a
    // refusal, but an absent one is a bad request. A machine name may be neither empty nor 64
    // characters long, nor contain a blank.
    const std::pair<const char *, std::multimap<std::string, std::string>> cases[] = {
        {"generalsetup/processlangupdate.asp", {}},
        {"generalsetup/processlangupdate.asp", {{"language", "German"}}},
        {"generalsetup/processlangupdate.asp", {{"language", "Klingon"}, {"submit", "update"}}},
        {"generalsetup/processnetworkname.asp", {{"submit", "update"}}},
        {"generalsetup/processnetworkname.asp", {{"machine_name", "two words"}, {"submit", "update"}}},
        {"generalsetup/processnetworkname.asp", {{"machine_name", ""}, {"submit", "update"}}},
        {"generalsetup/processnetworkname.asp", {{"machine_name", std::string(64, 'a')}, {"submit", "update"}}},
        {"filesharing/addshare_process.asp", {{"new_share_name", "New"}}},
        {"filesharing/addshare_process.asp", {{"new_share_pool", "Volume1"}}},
        {"filesharing/delete_share_result.asp", {{"share", "Private"}}},
        {"drivemgt/safely_remove_disk_result.asp", {}},
    };
    for (const auto &[path, params] : cases)
        EXPECT_EQ(get(path, params).status, 400) << path;
    EXPECT_EQ(state(), before);
    EXPECT_EQ(get("filesharing/unknown.asp").status, 404);
    EXPECT_EQ(get("drivemgt/pool_info.asp/x").status, 404);
}

TEST_F(AdminPages, EveryAdminPageWantsTheAdministratorsCredentials)
{
    const char *pages[] = {"generalsetup/processlangupdate.asp",
                           "generalsetup/processnetworkname.asp",
                           "drivemgt/pool_info.asp",
                           "filesharing/addshare_process.asp",
                           "filesharing/share_info.asp",
                           "filesharing/delete_share_result.asp",
                           "drivemgt/safely_remove_disk_result.asp"};
    // No header, a wrong password, a wrong user, a value without a colon, one that is not Base64,
    // and the right value under another scheme.
    const char *refused[] = {"",
                             "Basic YWRtaW46d3Jvbmc=" /* admin:wrong */,
                             "Basic cm9vdDpzM2NyZXQ=" /* root:s3cret */,
                             "Basic YWRtaW4=" /* admin, no colon */,
                             "Basic ***",
                             "Bearer YWRtaW46czNjcmV0"};
    for (const char *page : pages) {
        for (const char *auth : refused) {
            // These fields make a complete language change but lack what pages such as
            // delete_share_result.asp require, so 401 in place of 400 shows that the sign-in is
            // checked before the fields.
            sim::PageReply r = get(page, {{"language", "German"}, {"submit", "update"}}, auth);
            EXPECT_EQ(r.status, 401) << page << " with " << auth;
            EXPECT_TRUE(r.askCredentials);
        }
    }
    EXPECT_FALSE(world.appliances[0].languageSet);
    // The scheme name is matched without regard to case.
    EXPECT_EQ(get("drivemgt/pool_info.asp", {}, "basic YWRtaW46czNjcmV0").status, 200);
}

TEST_F(AdminPages, DeviceOperationsChangeTheAppliance)
{
    EXPECT_EQ(
        get("/generalsetup/processnetworkname.asp", {{"machine_name", "Corvantis-34AB"}, {"submit", "update"}}).status,
        200);
    EXPECT_EQ(world.appliances[0].deviceName, "Corvantis-34AB");
    EXPECT_EQ(get("/generalsetup/processlangupdate.asp", {{"language", "German"}, {"submit", "update"}}).status, 200);
    EXPECT_TRUE(world.appliances[0].languageSet);

    // Removing a disk takes its shares along: USB Disk and Camera go with usb1, Stick on usb2
    // stays, and 8 - 2 leaves 6.
    sim::PageReply removed = get("drivemgt/safely_remove_disk_result.asp", {{"disk", "usb1"}});
    EXPECT_TRUE(removed.sharesChanged);
    EXPECT_EQ(scanReply(removed.body, "disconnect_success()"), "usb1");
    EXPECT_EQ(value("filesharing/share_info.asp", "foreign_shares()"), "Stick");
    EXPECT_EQ(value("filesharing/share_info.asp", "foreign_share_disks()"), "usb2");
    EXPECT_EQ(shareNames().size(), 6u);
}

TEST_F(AdminPages, FaultsOverrideThePages)
{
    // Builds a fresh world for each fault list, so nothing carries over between the steps. The
    // text before the list stops right after "http", so the closing part shuts the faults, the
    // appliance, the list of appliances and the document, in that order.
    auto withFaults = [&](const char *faults) {
        world = sim::parseWorld(std::string(R"({"appliances": [{"address": "192.0.2.20", "deviceName": "Office",
            "mac": "02-00-00-12-34-AB", "admin": {"user": "admin", "password": "s3cret"}, "faults": {"http": )") +
                                faults + "}}]}");
    };
    withFaults(R"([{"page": "/drivemgt/pool_info.asp", "status": 500}])");
    EXPECT_EQ(get("drivemgt/pool_info.asp").status, 500);
    EXPECT_EQ(get("filesharing/share_info.asp").status, 200);

    // A fault without a page applies to every page requested here, the root included.
    withFaults(R"([{"status": 401}])");
    for (const char *page : {"drivemgt/pool_info.asp", "generalsetup/dump.asp", "/"}) {
        EXPECT_EQ(get(page).status, 401) << page;
        EXPECT_TRUE(get(page).askCredentials);
    }

    withFaults(R"([{"redirect": 303, "location": "http://192.0.2.21:8080/drivemgt/pool_info.asp"}])");
    EXPECT_EQ(get("drivemgt/pool_info.asp").status, 303);
    EXPECT_EQ(get("drivemgt/pool_info.asp").location, "http://192.0.2.21:8080/drivemgt/pool_info.asp");

    // The entry naming share_info.asp wins there over the general one after it; pool_info.asp has
    // no entry of its own and meets the hang.
    withFaults(R"([{"page": "filesharing/share_info.asp", "emptyBody": true}, {"hang": true}])");
    EXPECT_EQ(get("filesharing/share_info.asp").status, 200);
    EXPECT_EQ(get("filesharing/share_info.asp").body, "");
    EXPECT_TRUE(get("drivemgt/pool_info.asp").hang);

    withFaults(R"([{"page": "filesharing/addshare_process.asp", "status": 404}])");
    get("filesharing/addshare_process.asp", {{"new_share_name", "New"}, {"new_share_pool", "Volume1"}});
    // This world describes no shares, so just the four that are present without being named are
    // listed.
    EXPECT_EQ(shareNames().size(), 4u); // a faulted page changes nothing
}

TEST(ReplyList, ApostrophesAreEscapedAndItemsQuoted)
{
    // An empty list is "[]", which scanReply turns into an empty string and items into no items.
    EXPECT_EQ(sim::renderList({}), "[]");
    EXPECT_EQ(sim::renderList({"a", "Bob's", "c d"}), R"(["a","Bob\'s","c d"])");
}

} // namespace
