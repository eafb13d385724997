#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The simulated appliances and everything they serve, as read from a world file
// (see README.md for the file format). Plain data; callers guard it with a mutex.

namespace sim {

struct WorldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Share {
    int id = 0; // unique in the world: names the directory and the samba account
    std::string name;
    std::string volume;
    std::string password; // empty: a public share
    std::string disk;     // identifier of the external USB disk it lies on; empty: internal
    std::vector<std::string> folders;
    bool readOnly = false; // guests may read but not write
    // > 0: the share lies on a file system of this many bytes of its own (writes past it fail with
    // "disk full"); 0: on the simulator's disk
    uint64_t sizeLimit = 0;
    // > 0: the share tells clients it has this many bytes free (and as its size), whatever its file
    // system holds: an appliance whose free space is not what a write finds
    uint64_t reportedFree = 0;

    bool isPrivate() const { return !password.empty(); }
    bool onUsbDisk() const { return !disk.empty(); }
};

struct StatusItem {
    uint8_t code = 0;
    uint8_t state = 0;
    uint16_t port = 0;
};

// Misbehaviour of the discovery service, for client tests.
struct DiscoveryFaults {
    int delayMs = 0;
    bool noReply = false;
    bool wrongMagic = false;
    bool withoutBit30 = false;
    bool withoutBit17 = false;
    int longName = 0;              // > 0: the name in replies is stretched with 'x' to this many bytes
    bool unterminatedName = false; // the datagram ends inside the name
    int floodReplies = 0;          // > 0: a discovery reply is sent this many times, paced, at once
};

// Misbehaviour of the web server. An empty page matches every page.
struct HttpFault {
    std::string page;       // path without the leading "/"
    int status = 0;         // answer every request with this status
    int redirect = 0;       // 301, 302 or 303 ...
    std::string location;   // ... to this absolute URL
    bool emptyBody = false; // 200 without a body
    bool hang = false;      // never answer
    // 200 that announces a longer body, sends this text of it and closes the connection
    std::optional<std::string> cutBody;
};

// An appliance's power: on answers as usual; asleep and off it answers nothing at all (see
// README.md, "Power and Wake-on-LAN"); a magic packet wakes a sleeping one, never one that is off.
enum class Power { On, Sleep, Off };

struct Appliance {
    std::string address; // dotted IPv4
    uint32_t ip = 0;     // host byte order
    int prefix = 24;     // from the computer subnet that contains the address
    bool routed = false; // in no computer subnet: on 198.51.100.0/24, behind the sandbox's router
    // The index of the network interface its address is on, found when the simulator starts (0:
    // not known). A broadcast reaches it only when it arrives there: broadcasts do not cross routers.
    int link = 0;
    std::string deviceName;
    std::array<uint8_t, 6> mac{};
    uint32_t flags = 0x40020000;
    bool answersBroadcast = true;
    bool answersUnicast = true;
    bool languageSet = false;
    std::string language;
    std::vector<StatusItem> statusItems;
    std::string adminUser;
    std::string adminPassword;
    std::vector<std::string> volumes;
    std::vector<Share> shares;
    std::vector<std::string> hostAliases;
    std::vector<int> extraHttpPorts;
    DiscoveryFaults discoveryFaults;
    std::vector<HttpFault> httpFaults;
    Power power = Power::On;
    int wakeDelayMs = 3000; // from a magic packet to answering again

    uint32_t broadcast() const;
    // Does a datagram to TO, arrived on the interface ARRIVED_ON (0: not known), reach it: its
    // address, or its subnet's broadcast or 255.255.255.255 on its own link?
    bool reachedBy(uint32_t to, int arrivedOn) const;
    // Did a datagram that arrived on ARRIVED_ON come over its link (either one not known: yes)?
    bool onLinkOf(int arrivedOn) const { return link == 0 || arrivedOn == 0 || link == arrivedOn; }
    Share *findShare(const std::string &name);
    bool hasVolume(const std::string &name) const;
};

struct ComputerAddress {
    uint32_t ip = 0;
    int prefix = 24;
    std::string text; // "192.0.2.1/24"
};

// The router between the computer's subnets and 198.51.100.0/24 that the sandbox makes when a world
// places an appliance there (outside the computer's subnets). It forwards unicast, never broadcasts.
struct Router {
    std::vector<ComputerAddress> lan; // one in each computer subnet: its last host ("192.0.2.254/24")
    ComputerAddress routed;           // "198.51.100.1/24"
};

struct World {
    std::vector<ComputerAddress> computer;
    std::optional<Router> router; // none: every appliance is in a computer subnet
    bool smb = true;
    std::vector<Appliance> appliances;
    int nextShareId = 1;
};

// The world as the services share it: the UDP thread and the web server threads
// read and change it under `mutex`; a change of shares also holds `adminMutex`
// until the SMB side has followed, so changes reach samba in order.
struct SharedWorld {
    std::mutex mutex;
    std::mutex adminMutex;
    World world;
};

// Parses a world file's text; throws WorldError naming the offending entry.
World parseWorld(const std::string &json);
World loadWorld(const std::string &path);

// Name rules shared by the world file and the web pages.
bool isValidShareName(const std::string &name);
bool isValidHostName(const std::string &name);
bool sameName(const std::string &a, const std::string &b); // case-insensitive, UTF-8 aware

std::string ipToText(uint32_t ip);
bool parseIp(const std::string &text, uint32_t &ip);
std::string macToText(const std::array<uint8_t, 6> &mac);
// "on", "sleep", "off"
const char *powerName(Power power);
std::optional<Power> parsePower(const std::string &text);
// "64M", "512K", "1G" (units of 1024) or a number of bytes; 0 when it is none of these.
uint64_t parseSize(const std::string &text);

} // namespace sim
