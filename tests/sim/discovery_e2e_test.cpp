// Run on the computer side of the sandbox with the default world: the simulator's
// discovery service answers broadcasts and unicasts from each appliance's own
// address, and survives garbage.

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// The queries are written out as bytes here, so the running service is checked without help from
// the simulator's own code.
const Bytes kDiscovery = {'K', 'X', 'N', 'S', 0x00, 0x00, 0x01, 0x00, 'E', 'N', 'D', 'P'};
const Bytes kStatus = {'K', 'X', 'N', 'S', 0x00, 0x04, 0x03, 0x00, 0x00, 0x00, 0x02, 0x00, 'E', 'N', 'D', 'P'};

struct Reply {
    std::string from;
    Bytes bytes;
    // The name starts at byte 20 of a discovery reply and ends at its zero byte. A status reply is
    // exactly 20 bytes long and gives an empty string.
    std::string name() const
    {
        return bytes.size() > 20 ? std::string(reinterpret_cast<const char *>(&bytes[20])) : "";
    }
};

// One exchange as the client makes it: send once, then listen for a second.
std::vector<Reply> udpExchange(const std::string &to, const Bytes &query, int windowMs = 1000)
{
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    int on = 1;
    // Without this option the kernel refuses to send to a broadcast address, and the broadcast
    // test would fail in sendto.
    setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(15582);
    inet_pton(AF_INET, to.c_str(), &sa.sin_addr);
    std::vector<Reply> out;
    // The failure is recorded here because an empty result alone would look like silence, which is
    // just what the garbage test hopes to see.
    if (sendto(fd, query.data(), query.size(), 0, reinterpret_cast<sockaddr *>(&sa), sizeof sa) < 0) {
        ADD_FAILURE() << "cannot send to " << to << ": " << std::strerror(errno);
        close(fd);
        return out;
    }
    // A fixed deadline on the steady clock: each poll gets only the time left, so arriving replies
    // do not lengthen the window and clock changes do not matter.
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(windowMs);
    for (;;) {
        int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count());
        pollfd p{fd, POLLIN, 0};
        // Timeout and poll error both end the listening, and the replies gathered so far are
        // returned.
        if (left <= 0 || poll(&p, 1, left) <= 0)
            break;
        uint8_t buf[1024];
        sockaddr_in from{};
        socklen_t len = sizeof from;
        ssize_t n = recvfrom(fd, buf, sizeof buf, 0, reinterpret_cast<sockaddr *>(&from), &len);
        if (n < 0)
            break;
        char text[INET_ADDRSTRLEN];
        inet_ntop(AF_INET, &from.sin_addr, text, sizeof text);
        out.push_back({text, Bytes(buf, buf + n)});
    }
    close(fd);
    return out;
}

// Checks that the type byte is 2, a discovery reply, and maps sender to name. Two replies from one
// address collapse into one entry, so callers that care about duplicates must also check the
// number of replies.
std::map<std::string, std::string> namesByAddress(const std::vector<Reply> &replies)
{
    std::map<std::string, std::string> out;
    for (const Reply &r : replies) {
        EXPECT_EQ(r.bytes[6], 2) << r.from;
        out[r.from] = r.name();
    }
    return out;
}

const std::map<std::string, std::string> kDefaultWorld = {{"192.0.2.20", "Office"}, {"192.0.2.21", "KX-Corvantis"}};

TEST(DiscoveryInSandbox, BroadcastsReachEveryApplianceAndEachAnswersFromItsAddress)
{
    for (const char *to : {"192.0.2.255", "255.255.255.255"}) {
        std::vector<Reply> replies = udpExchange(to, kDiscovery);
        EXPECT_EQ(replies.size(), 2u) << to;
        EXPECT_EQ(namesByAddress(replies), kDefaultWorld) << to;
    }
    // A unicast must be answered by the addressed appliance alone. Bytes 10 to 19 are the MAC in
    // order, then the flags 0x40020000 in little-endian order.
    std::vector<Reply> office = udpExchange("192.0.2.20", kDiscovery);
    ASSERT_EQ(office.size(), 1u);
    EXPECT_EQ(office[0].from, "192.0.2.20");
    EXPECT_EQ(Bytes(office[0].bytes.begin() + 10, office[0].bytes.begin() + 20),
              (Bytes{0x02, 0x00, 0x00, 0x12, 0x34, 0xAB, 0x00, 0x00, 0x02, 0x40}));
}

TEST(DiscoveryInSandbox, StatusQueryGetsOneReplyPerItem)
{
    std::vector<Reply> replies = udpExchange("192.0.2.21", kStatus);
    ASSERT_EQ(replies.size(), 2u);
    for (const Reply &r : replies) {
        EXPECT_EQ(r.from, "192.0.2.21");
        EXPECT_EQ(r.bytes[6], 4);
    }
    // The order matters as well: the reply for item 7 has to arrive before the one for item 10.
    EXPECT_EQ(replies[0].bytes[8], 7);
    EXPECT_EQ(replies[1].bytes[8], 10);
}

TEST(DiscoveryInSandbox, GarbageIsIgnoredAndTheServiceStaysUp)
{
    // The first entry is sent as a UDP datagram without payload, which is legal and does reach the
    // service. The last has the type of a reply, so appliances must not answer each other's
    // answers.
    const std::vector<Bytes> garbage = {{},
                                        {'K', 'X', 'N', 'S'},
                                        Bytes(1400, 0xFF),
                                        Bytes(kDiscovery.begin(), kDiscovery.end() - 1),
                                        {'K', 'X', 'N', 'S', 0x00, 0x00, 0x02, 0x00, 'E', 'N', 'D', 'P'}};
    for (const Bytes &g : garbage)
        EXPECT_TRUE(udpExchange("192.0.2.20", g, 300).empty()) << g.size() << " bytes";
    // Silence above would also be the result of a dead service; one good query afterwards tells
    // the two apart.
    EXPECT_EQ(udpExchange("192.0.2.20", kDiscovery).size(), 1u);
}

TEST(DiscoveryInSandbox, NamesResolveToTheAppliances)
{
    for (const auto &[address, name] : kDefaultWorld) {
        addrinfo hints{};
        // Asking for IPv4 only is what makes the cast to sockaddr_in below valid. Just the first
        // address returned is compared.
        hints.ai_family = AF_INET;
        addrinfo *res = nullptr;
        ASSERT_EQ(getaddrinfo(name.c_str(), nullptr, &hints, &res), 0) << name;
        char text[INET_ADDRSTRLEN];
        inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in *>(res->ai_addr)->sin_addr, text, sizeof text);
        EXPECT_EQ(text, address) << name;
        freeaddrinfo(res);
    }
}

} // namespace
