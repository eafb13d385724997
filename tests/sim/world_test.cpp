// World files: the default world, defaults, "count" groups, subnets, share sizes, and the
// errors a broken world file must give; the requests a running simulator takes.

#include "control.h"
#include "smb_config.h"
#include "world.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Keeps the order of the shares, so comparisons with it check the order too.
std::vector<std::string> names(const sim::Appliance &a)
{
    std::vector<std::string> out;
    for (const auto &s : a.shares)
        out.push_back(s.name);
    return out;
}

// Gives one valid appliance as JSON. The extra text goes in right after the admin object, so it
// must be empty or begin with a comma. Keys added this way are the only difference from a world
// that loads, which ties an error to them.
std::string appliance(const std::string &extra)
{
    return R"({"address": "192.0.2.20", "deviceName": "Office", "mac": "02-00-00-12-34-AB",
               "admin": {"user": "admin", "password": "pw"})" +
           extra + "}";
}

// Here the extra text comes before the appliances key, so it must end with a comma unless it is
// empty. Several appliances are passed as one string, joined by commas.
std::string worldOf(const std::string &appliances, const std::string &extra = "")
{
    return "{" + extra + R"("appliances": [)" + appliances + "]}";
}

TEST(World, DefaultWorldHasTheTwoAppliances)
{
    sim::World w = sim::loadWorld(DEFAULT_WORLD);
    ASSERT_EQ(w.appliances.size(), 2u);
    const sim::Appliance &office = w.appliances[0];
    EXPECT_EQ(office.address, "192.0.2.20");
    EXPECT_EQ(office.deviceName, "Office");
    EXPECT_EQ(sim::macToText(office.mac), "02-00-00-12-34-AB");
    EXPECT_EQ(office.flags, 0x40020000u);
    EXPECT_EQ(office.volumes.size(), 2u);
    EXPECT_FALSE(office.adminPassword.empty());
    // The default world has to offer at least one share on a USB disk and one private share,
    // whichever they are; the Samba configuration test below relies on the private one.
    bool usb = false, priv = false;
    for (const auto &s : office.shares) {
        usb = usb || s.onUsbDisk();
        priv = priv || s.isPrivate();
    }
    EXPECT_TRUE(usb);
    EXPECT_TRUE(priv);
    EXPECT_EQ(w.appliances[1].address, "192.0.2.21");
    EXPECT_EQ(w.appliances[1].deviceName, "KX-Corvantis");
    for (const auto &a : w.appliances) {
        EXPECT_EQ(a.prefix, 24);
        std::vector<std::string> shares = names(a);
        // The four standard shares come first, in this order. Further shares may follow, so only
        // the start of the list is compared.
        EXPECT_EQ(std::vector<std::string>(shares.begin(), shares.begin() + 4),
                  (std::vector<std::string>{"Shared Files", "Shared Media", "Shared Data", "config"}));
        EXPECT_EQ(a.shares[1].folders, (std::vector<std::string>{"Music", "Video", "Photo"}));
        EXPECT_EQ(a.shares[2].folders, (std::vector<std::string>{"Program", "Document", "Others"}));
    }
}

TEST(World, CountDeclaresConsecutiveAppliances)
{
    sim::World w = sim::parseWorld(worldOf(R"({"address": "192.0.2.10", "deviceName": "Bench", "count": 12,
        "mac": "02-00-00-00-00-FE", "hostAliases": ["KX-Corvantis"], "admin": {"user": "a", "password": "b"}})"));
    ASSERT_EQ(w.appliances.size(), 12u);
    EXPECT_EQ(w.appliances[0].deviceName, "Bench-01");
    EXPECT_EQ(w.appliances[11].deviceName, "Bench-12");
    EXPECT_EQ(w.appliances[11].address, "192.0.2.21");
    EXPECT_EQ(sim::macToText(w.appliances[2].mac), "02-00-00-00-01-00");
    EXPECT_EQ(w.appliances[0].hostAliases.size(), 1u);
    EXPECT_TRUE(w.appliances[1].hostAliases.empty());
    // Share ids must be unique across the whole world and not just within an appliance: 12
    // appliances with 4 standard shares give 48 different ids.
    std::set<int> ids;
    for (const auto &a : w.appliances)
        for (const auto &s : a.shares)
            ids.insert(s.id);
    EXPECT_EQ(ids.size(), 12u * 4u);
}

TEST(World, PrefixFollowsTheComputerSubnetHoldingTheAppliance_OutsideThemTheRouterStands)
{
    // The three /26 networks start at .0, .64 and .128. Address .70 falls into the second, whose
    // broadcast address is .127. The other appliance lies in none of them, so it gets a /24 and is
    // marked as routed, and that brings the router into the world.
    sim::World w = sim::parseWorld(R"({"computer": {"addresses": ["192.0.2.1/26", "192.0.2.65/26", "192.0.2.129/26"]},
        "smb": false, "appliances": [
        {"address": "192.0.2.70", "deviceName": "A", "mac": "02-00-00-00-00-01", "admin": {"user": "a", "password": "b"}},
        {"address": "198.51.100.7", "deviceName": "B", "mac": "02-00-00-00-00-02", "admin": {"user": "a", "password": "b"}}]})");
    EXPECT_FALSE(w.smb);
    EXPECT_EQ(w.appliances[0].prefix, 26);
    EXPECT_EQ(sim::ipToText(w.appliances[0].broadcast()), "192.0.2.127");
    EXPECT_EQ(w.appliances[1].prefix, 24); // in no computer subnet
    EXPECT_EQ(sim::ipToText(w.appliances[1].broadcast()), "198.51.100.255");
    EXPECT_FALSE(w.appliances[0].routed);
    EXPECT_TRUE(w.appliances[1].routed);
    ASSERT_TRUE(w.router);
    std::vector<std::string> lan;
    for (const auto &l : w.router->lan)
        lan.push_back(l.text);
    // On each computer subnet the router takes the highest host address, one below the broadcast:
    // 62, 126 and 190. On the far side it takes .1.
    EXPECT_EQ(lan, (std::vector<std::string>{"192.0.2.62/26", "192.0.2.126/26", "192.0.2.190/26"}));
    EXPECT_EQ(w.router->routed.text, "198.51.100.1/24");
    EXPECT_FALSE(sim::loadWorld(DEFAULT_WORLD).router); // every appliance on the computer's subnet
}

TEST(World, ABroadcastReachesOnlyTheAppliancesOnTheLinkItArrivedOn)
{
    sim::Appliance a;
    sim::parseIp("192.0.2.20", a.ip);
    a.link = 3;
    const uint32_t self = a.ip, subnet = 0xC00002FFu, all = 0xFFFFFFFFu, other = 0xC6336414u;
    // A datagram to the appliance's own address is accepted over any link, since it may have been
    // routed. Both kinds of broadcast need the arriving link to match. A link number of 0 on
    // either side means unknown, and then the broadcast is let through.
    const struct {
        uint32_t to;
        int arrivedOn;
        bool reached;
    } cases[] = {
        {self, 3, true},   {subnet, 3, true},  {all, 3, true},  {other, 3, false},
        {self, 4, true},   {subnet, 4, false}, {all, 4, false}, // over another link: unicast only
        {subnet, 0, true}, {all, 0, true},                      // the link not known
    };
    for (const auto &c : cases)
        EXPECT_EQ(a.reachedBy(c.to, c.arrivedOn), c.reached) << sim::ipToText(c.to) << " on " << c.arrivedOn;
    a.link = 0;
    EXPECT_TRUE(a.reachedBy(all, 4)); // its own link not known
}

TEST(World, SharesOverrideOrReplaceTheStandardOnes)
{
    // The name matches the standard share although the case differs, so the entry changes "Shared
    // Files" in place. The count stays at 4, and the password makes that share private.
    sim::World w = sim::parseWorld(worldOf(appliance(R"(, "shares": [{"name": "shared files", "password": "x"}])")));
    EXPECT_EQ(w.appliances[0].shares.size(), 4u);
    EXPECT_TRUE(w.appliances[0].shares[0].isPrivate());
    // Without the standard shares, the listed ones are all the appliance has.
    w = sim::parseWorld(worldOf(appliance(R"(, "standardShares": false, "shares": [{"name": "Only"}])")));
    EXPECT_EQ(names(w.appliances[0]), std::vector<std::string>{"Only"});
}

TEST(World, SharesMayHaveASizeOfTheirOwnAndReportAnotherFreeSpace)
{
    // Covers the accepted forms of a size: a string with the suffix K, M or G in powers of 1024,
    // and a plain number of bytes. Share D sets neither key and must read as 0 for both.
    sim::World w = sim::parseWorld(worldOf(appliance(R"(, "standardShares": false, "shares": [
        {"name": "A", "sizeLimit": "64M", "reportedFree": "1G"}, {"name": "B", "sizeLimit": "512K"},
        {"name": "C", "sizeLimit": 4096}, {"name": "D"}])")));
    const auto &shares = w.appliances[0].shares;
    EXPECT_EQ(shares[0].sizeLimit, 64u << 20);
    EXPECT_EQ(shares[0].reportedFree, 1u << 30);
    EXPECT_EQ(shares[1].sizeLimit, 512u << 10);
    EXPECT_EQ(shares[2].sizeLimit, 4096u);
    EXPECT_EQ(shares[3].sizeLimit, 0u);
    EXPECT_EQ(shares[3].reportedFree, 0u);
    // Only the share that reports another free space asks a program for it; the program says 1 GiB.
    sim::SambaPaths paths("/state", "/tmp/appliance-sim.x", w.appliances[0]);
    std::string conf = sim::smbConf(w.appliances[0], paths);
    EXPECT_NE(conf.find("dfree command = " + paths.freeSpaceCommand(shares[0]) + "\n"), std::string::npos);
    // The first and the last occurrence are the same one, so the option stands in the config
    // exactly once, though four shares are written.
    EXPECT_EQ(conf.find("dfree command"), conf.rfind("dfree command"));
    // Samba reads the output as total blocks, free blocks and block size: 1048576 * 1024 bytes = 1
    // GiB.
    EXPECT_EQ(sim::freeSpaceScript(shares[0]), "#!/bin/sh\necho 1048576 1048576 1024\n");
}

TEST(World, PowerAndWakeDelayPerAppliance)
{
    // The first appliance sets neither key and so shows the defaults, power on and 3000 ms. The
    // second declaration expands to two, which places them at indexes 1 and 2 and moves the last
    // one to 3. Its delay of 0 must be kept as given and not be replaced by the default.
    sim::World w = sim::parseWorld(worldOf(appliance("") + "," +
                                           R"({"address": "192.0.2.30", "deviceName": "Den", "mac": "02-00-00-00-00-FE",
        "admin": {"user": "a", "password": "b"}, "power": "sleep", "wakeDelayMs": 0, "count": 2},
        {"address": "192.0.2.40", "deviceName": "Attic", "mac": "02-00-00-00-01-FE",
        "admin": {"user": "a", "password": "b"}, "power": "off"})"));
    ASSERT_EQ(w.appliances.size(), 4u);
    EXPECT_EQ(w.appliances[0].power, sim::Power::On);
    EXPECT_EQ(w.appliances[0].wakeDelayMs, 3000);
    for (int i : {1, 2}) {
        EXPECT_EQ(w.appliances[i].power, sim::Power::Sleep);
        EXPECT_EQ(w.appliances[i].wakeDelayMs, 0);
    }
    EXPECT_EQ(w.appliances[3].power, sim::Power::Off);
}

TEST(World, BrokenWorldsAreRefusedWithTheReason)
{
    const std::pair<std::string, std::string> cases[] = {
        {"{", "offset"},
        {"{}", "appliances"},
        {worldOf(appliance(R"(, "deviceNmae": "x")")), "unknown key \"deviceNmae\""},
        {worldOf(R"({"address": "192.0.2.20", "deviceName": "A", "mac": "02-00-00-00-00-01"})"), "admin"},
        {worldOf(
             R"({"address": "192.0.2.20", "deviceName": "A", "mac": "02:00:00:12:34", "admin": {"user": "a", "password": "b"}})"),
         "mac"},
        {worldOf(
             R"({"address": "10.0.0.5", "deviceName": "A", "mac": "02-00-00-00-00-01", "admin": {"user": "a", "password": "b"}})"),
         "only 192.0.2.0/24"},
        {worldOf(appliance("") + "," + appliance("")), "used twice"},
        {worldOf(appliance(R"(, "shares": [{"name": "A", "volume": "Volume7"}])")),
         "not one of the appliance's volumes"},
        {worldOf(appliance(R"(, "shares": [{"name": "A/B"}])")), "not a valid share name"},
        {worldOf(appliance(R"(, "shares": [{"name": "A"}, {"name": "a"}])")), "appears twice"},
        {worldOf(appliance(R"(, "faults": {"http": [{"redirect": 302}]})")), "location"},
        {worldOf(appliance(R"(, "faults": {"http": [{"status": 500, "hang": true}]})")), "exactly one"},
        {worldOf(appliance(R"(, "faults": {"discovery": {"delayMs": "soon"}})")), "delayMs"},
        {worldOf(appliance(""), R"("computer": {"addresses": ["192.0.2.1/33"]}, )"), "prefix"},
        {worldOf(appliance(R"(, "shares": [{"name": "A", "sizeLimit": "64MB"}])")), "sizeLimit: expected a size"},
        {worldOf(appliance(R"(, "shares": [{"name": "A", "sizeLimit": "M"}])")), "sizeLimit: expected a size"},
        {worldOf(appliance(R"(, "shares": [{"name": "A", "sizeLimit": 0}])")), "sizeLimit: out of range"},
        {worldOf(appliance(R"(, "shares": [{"name": "A", "reportedFree": "-1G"}])")), "reportedFree: expected a size"},
        {worldOf(appliance(R"(, "power": "standby")")), "power: expected \"on\", \"sleep\" or \"off\""},
        {worldOf(appliance(R"(, "power": true)")), "power: expected a string"},
        {worldOf(appliance(R"(, "wakeDelayMs": -1)")), "wakeDelayMs: out of range"},
        {worldOf(
             R"({"address": "203.0.113.5", "deviceName": "A", "mac": "02-00-00-00-00-01", "admin": {"user": "a", "password": "b"}})"),
         "only 198.51.100.0/24 lies behind the router"},
        {worldOf(
             R"({"address": "198.51.100.1", "deviceName": "A", "mac": "02-00-00-00-00-01", "admin": {"user": "a", "password": "b"}})"),
         "198.51.100.1 is used, but the router takes it"},
        {worldOf(
             R"({"address": "198.51.100.7", "deviceName": "A", "mac": "02-00-00-00-00-01", "admin": {"user": "a", "password": "b"}},
                 {"address": "192.0.2.254", "deviceName": "B", "mac": "02-00-00-00-00-02", "admin": {"user": "a", "password": "b"}})"),
         "192.0.2.254 is used, but the router takes it"},
        {worldOf(
             R"({"address": "198.51.100.100", "deviceName": "A", "mac": "02-00-00-00-00-01", "admin": {"user": "a", "password": "b"}})",
             R"("computer": {"addresses": ["198.51.100.1/26"]}, )"),
         "lies in 198.51.100.0/24"},
    };
    for (const auto &[json, reason] : cases) {
        try {
            sim::parseWorld(json);
            // Reached only when parsing did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "accepted: " << json;
        } catch (const sim::WorldError &e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    }
}

// A request is one line of words. The test goes through the accepted forms first, then through
// lines that must raise std::invalid_argument with a helpful text.
TEST(Control, RequestsAreReadOrRefusedWithTheReason)
{
    using Action = sim::ControlRequest::Action;
    sim::ControlRequest r = sim::parseControlRequest("kill-smbd 192.0.2.20 restart-after 1500");
    EXPECT_EQ(r.action, Action::KillSmbd);
    EXPECT_EQ(r.address, "192.0.2.20");
    EXPECT_EQ(r.restartAfter, std::chrono::milliseconds(1500));
    r = sim::parseControlRequest("kill-smbd 192.0.2.20");
    EXPECT_EQ(r.action, Action::KillSmbd);
    // Without the restart-after part the value stays unset, which keeps it distinct from a delay
    // of zero.
    EXPECT_FALSE(r.restartAfter);
    r = sim::parseControlRequest("start-smbd 192.0.2.21");
    EXPECT_EQ(r.action, Action::StartSmbd);
    EXPECT_EQ(r.address, "192.0.2.21");
    // Only the first element names std::pair; the others take their type from it.
    for (auto [word, power] :
         {std::pair{"on", sim::Power::On}, {"sleep", sim::Power::Sleep}, {"off", sim::Power::Off}}) {
        r = sim::parseControlRequest(std::string("power ") + word + " 192.0.2.21");
        EXPECT_EQ(r.action, Action::SetPower);
        EXPECT_EQ(r.power, power);
        EXPECT_EQ(r.address, "192.0.2.21");
    }

    // An appliance is named by its address, so "Office" is refused. Surplus words are refused too
    // and not skipped, and restart-after belongs to kill-smbd alone. The delay has bounds at both
    // ends: -5 and 99999999 fail with the message about milliseconds. Malformed power requests get
    // a usage text of their own.
    const std::pair<std::string, std::string> refused[] = {
        {"", "expected"},
        {"kill-smbd Office", "expected"},
        {"reboot 192.0.2.20", "unknown request"},
        {"start-smbd 192.0.2.20 restart-after 5", "unknown request"},
        {"kill-smbd 192.0.2.20 restart-after", "unknown request"},
        {"kill-smbd 192.0.2.20 restart-after -5", "milliseconds"},
        {"kill-smbd 192.0.2.20 restart-after 99999999", "milliseconds"},
        {"power 192.0.2.20", "expected \"power on|sleep|off ADDRESS\""},
        {"power standby 192.0.2.20", "expected \"power"},
        {"power on Office", "expected \"power"},
        {"power on 192.0.2.20 now", "expected \"power"},
    };
    for (const auto &[line, reason] : refused) {
        try {
            sim::parseControlRequest(line);
            ADD_FAILURE() << "accepted: " << line;
        } catch (const std::invalid_argument &e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << line << ": " << e.what();
        }
    }
}

TEST(SmbConfig, PrivateSharesGetAnAccountMappedFromTheShareName)
{
    sim::World w = sim::loadWorld(DEFAULT_WORLD);
    const sim::Appliance &office = w.appliances[0];
    sim::SambaPaths paths("/state", "/tmp/appliance-sim.x", office);
    // Points into w, which must therefore outlive it. Should there be several private shares, the
    // last one is kept.
    const sim::Share *priv = nullptr;
    for (const auto &s : office.shares)
        if (s.isPrivate())
            priv = &s;
    ASSERT_NE(priv, nullptr);
    // In Samba's username map the account stands on the left and the name sent by the client on
    // the right, so a client logs in with the share's name. The whole text is compared, which
    // means the default office may have just one private share.
    EXPECT_EQ(sim::usernameMap(office), sim::accountName(*priv) + " = \"" + priv->name + "\"\n");
    std::string conf = sim::smbConf(office, paths);
    EXPECT_NE(conf.find("interfaces = 192.0.2.20\n"), std::string::npos);
    // Searched as one block, so the section must hold these lines next to each other and in this
    // order. Access is limited to the account that the map above leads to, with guests shut out.
    EXPECT_NE(conf.find("[" + priv->name + "]\n  path = " + paths.shareDirectory(*priv) +
                        "\n  read only = no\n  guest ok = no\n  valid users = " + sim::accountName(*priv) + "\n"),
              std::string::npos);
    // The path goes through a directory named after the appliance's address, below the second of
    // the two directories given to SambaPaths.
    EXPECT_NE(conf.find("[Shared Files]\n  path = /tmp/appliance-sim.x/192.0.2.20/"), std::string::npos);
    EXPECT_EQ(conf.find(priv->password), std::string::npos); // share passwords never reach the config
}

} // namespace
