// The receive loop of the UDP exchange against a scripted socket with a clock of its own.

#include "linux/linux_udp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <deque>

namespace nasdock {
namespace {

// 192.0.2.last in network byte order.
quint32 Address(quint8 last)
{
    return htonl(0xc0000200u | last);
}

// A socket with a clock of its own: each read takes a millisecond, each wait its whole
// timeout when nothing is queued. Endless, it never runs dry (but gives up after a million
// reads, so a loop that never stops fails instead of hanging).
class ScriptedSocket final : public DatagramSocket {
public:
    using Clock = std::chrono::steady_clock;

    Wait WaitReadable(std::chrono::milliseconds timeout) override
    {
        if (endless || !queued.empty())
            return Wait::Readable;
        clock += timeout;
        return Wait::Nothing;
    }

    std::optional<Received> Read(char *buffer, qsizetype capacity) override
    {
        largestCapacity = std::max(largestCapacity, capacity);
        if (endless && reads < 1000000)
            queued.push_back({Address(66), QByteArray("KXNS\0\0\x01\0ENDP", 12)});
        if (queued.empty())
            return std::nullopt;
        ++reads;
        clock += std::chrono::milliseconds(1);
        const auto [source, bytes] = queued.front();
        queued.pop_front();
        std::copy_n(bytes.constData(), std::min(capacity, bytes.size()), buffer);
        return Received{bytes.size(), source};
    }

    Clock::time_point clock{std::chrono::seconds(100)};
    bool endless = false;
    std::deque<std::pair<std::optional<quint32>, QByteArray>> queued;
    int reads = 0;
    qsizetype largestCapacity = 0;
};

TEST(ReceiveUntil, DatagramsLongerThanTheBoundAreDroppedUncopied)
{
    struct Case {
        qsizetype maxDatagramBytes;
        std::vector<qsizetype> kept;
    };
    const std::vector<qsizetype> sizes = {1024, 0, 1025, 12, 65507, 1, 1023, 1500, 13};
    const Case cases[] = {
        {1024, {1024, 0, 12, 1, 1023, 13}},
        {12, {0, 12, 1}},
        {0, {0}},
        {65536, sizes},
    };
    for (const Case &c : cases) {
        ScriptedSocket socket;
        for (size_t i = 0; i < sizes.size(); ++i)
            socket.queued.push_back({Address(quint8(i)), QByteArray(sizes[i], char('a' + i))});
        socket.queued.push_back({std::nullopt, QByteArray(5, 'v')}); // not from an IPv4 sender
        const ScriptedSocket::Clock::time_point deadline = socket.clock + std::chrono::milliseconds(1000);
        std::vector<Datagram> received;
        ReceiveUntil(
            socket, deadline, c.maxDatagramBytes, [&] { return socket.clock; },
            [&](quint32 source, QByteArrayView bytes) { received.push_back({source, bytes.toByteArray()}); });

        std::vector<qsizetype> kept;
        for (const Datagram &datagram : received) {
            kept.push_back(datagram.bytes.size());
            const size_t i = std::find(sizes.begin(), sizes.end(), datagram.bytes.size()) - sizes.begin();
            EXPECT_EQ(datagram.sourceAddress, Address(quint8(i)));
            EXPECT_EQ(datagram.bytes, QByteArray(sizes[i], char('a' + i)));
        }
        EXPECT_EQ(kept, c.kept) << c.maxDatagramBytes;
        EXPECT_EQ(socket.reads, int(sizes.size()) + 1) << c.maxDatagramBytes; // every one is taken off the socket
        EXPECT_EQ(socket.largestCapacity, c.maxDatagramBytes) << c.maxDatagramBytes;
        EXPECT_EQ(socket.clock, deadline) << c.maxDatagramBytes; // waited out the window
    }
}

TEST(ReceiveUntil, TheWindowEndsWhileDatagramsKeepComing)
{
    ScriptedSocket socket;
    socket.endless = true;
    const ScriptedSocket::Clock::time_point deadline = socket.clock + std::chrono::milliseconds(1000);
    size_t received = 0;
    const char *buffer = nullptr;
    bool oneBuffer = true;
    ReceiveUntil(
        socket, deadline, 1024, [&] { return socket.clock; },
        [&](quint32, QByteArrayView bytes) {
            // Each datagram is handed on from the one receive buffer, not from a copy.
            oneBuffer = oneBuffer && (!buffer || buffer == bytes.data());
            buffer = bytes.data();
            ++received;
        });
    EXPECT_TRUE(oneBuffer);
    // A read a millisecond for the window, then the last instant's share.
    EXPECT_EQ(received, size_t(1000 + kLastInstantReads));
    EXPECT_EQ(socket.clock, deadline + std::chrono::milliseconds(kLastInstantReads));
}

// The caller that has what it waited for ends the window there: nothing more is read.
TEST(ReceiveUntil, EndsWhenTheCallerIsDone)
{
    ScriptedSocket socket;
    for (quint8 i = 0; i < 5; ++i)
        socket.queued.push_back({Address(i), QByteArray(8, 'x')});
    const ScriptedSocket::Clock::time_point deadline = socket.clock + std::chrono::milliseconds(1000);
    int received = 0;
    ReceiveUntil(
        socket, deadline, 1024, [&] { return socket.clock; }, [&](quint32, QByteArrayView) { ++received; },
        [&] { return received == 2; });
    EXPECT_EQ(received, 2);
    EXPECT_EQ(socket.reads, 2);
    EXPECT_LT(socket.clock, deadline);
}

} // namespace
} // namespace nasdock
