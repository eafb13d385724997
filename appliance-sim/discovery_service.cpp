/*
 * Runs the discovery service on one thread that waits in poll() for queries, for the next delayed
 * reply, or for the stop signal. receive() turns each query into replies, queued in pending_ by
 * due time or in floods_ for mass sending, and run() sends what is due. The calls go bind(),
 * start(), stop(). Both queues belong to the thread and need no lock; the world is read under its
 * mutex.
 */
#include "discovery_service.h"

#include "datagrams.h"
#include "udp.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace sim {

namespace {
const size_t kMaxPending = 20000; // a flood of queries to delayed appliances must not eat memory
}

DiscoveryService::DiscoveryService(SharedWorld &shared) : shared_(shared) {}

// The thread must have ended before the descriptors it polls are closed.
DiscoveryService::~DiscoveryService()
{
    stop();
    if (sock_ >= 0)
        ::close(sock_);
    if (wake_ >= 0)
        ::close(wake_);
}

void DiscoveryService::bind()
{
    // stop() wakes the thread through this descriptor, since poll() may otherwise wait without
    // limit.
    wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake_ < 0)
        throw std::runtime_error(std::string("cannot make an eventfd: ") + std::strerror(errno));
    sock_ = bindUdp(kDiscoveryPort, "discovery");
}

void DiscoveryService::start()
{
    thread_ = std::thread([this] { run(); });
}

void DiscoveryService::stop()
{
    // Nothing to do when the thread was never started or is already joined, so repeated calls are
    // fine.
    if (!thread_.joinable())
        return;
    uint64_t one = 1;
    (void)!::write(wake_, &one, sizeof one);
    thread_.join();
}

void DiscoveryService::run()
{
    for (;;) {
        int timeout = -1;
        if (!pending_.empty()) {
            auto wait = pending_.begin()->first - std::chrono::steady_clock::now();
            // Rounded up: with 0.4 ms left, rounding down would give 0 and keep the loop spinning
            // until the reply is due. An overdue reply gives 0.
            timeout = std::max<int>(0, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count()));
        }
        pollfd fds[2] = {{sock_, POLLIN, 0}, {wake_, POLLIN, 0}};
        if (::poll(fds, 2, timeout) < 0 && errno != EINTR)
            return;
        // Stopping takes precedence; replies still waiting are not sent.
        if (fds[1].revents)
            return;
        if (fds[0].revents & POLLIN)
            receive();
        // Read again after receive(), so a reply without delay leaves in this same round.
        auto now = std::chrono::steady_clock::now();
        while (!pending_.empty() && pending_.begin()->first <= now) {
            send(pending_.begin()->second);
            pending_.erase(pending_.begin());
        }
        sendFloods();
    }
}

void DiscoveryService::receive()
{
    uint8_t buf[2048];
    Incoming in;
    while (receiveDatagram(sock_, buf, sizeof buf, in)) {
        Query query = classifyQuery(buf, in.size);
        // Without a destination address there is no telling which appliances the query reached.
        if (query == Query::None || !in.to)
            continue;
        const uint32_t to = *in.to;
        const sockaddr_in &from = in.from;

        auto now = std::chrono::steady_clock::now();
        std::lock_guard lock(shared_.mutex);
        for (const Appliance &a : shared_.world.appliances) {
            if (a.discoveryFaults.noReply || a.power != Power::On)
                continue;
            bool unicast = to == a.ip;
            // A datagram to the appliance's own address counts as unicast only. Status queries are
            // answered for unicast alone.
            bool broadcast = !unicast && a.reachedBy(to, in.link);
            std::vector<Datagram> replies;
            if (query == Query::Discovery && ((unicast && a.answersUnicast) || (broadcast && a.answersBroadcast)))
                replies.push_back(discoveryReply(a));
            else if (query == Query::Status && unicast && a.answersUnicast)
                replies = statusReplies(a);
            // A flood takes the place of the single reply and ignores delayMs.
            if (query == Query::Discovery && a.discoveryFaults.floodReplies > 0 && !replies.empty()) {
                floods_.push_back({Pending{std::move(replies.front()), from, a.ip}, a.discoveryFaults.floodReplies});
                continue;
            }
            // Beyond kMaxPending replies are dropped. Equal due times keep their insertion order
            // in a multimap, so status replies leave in the order of the items.
            for (auto &r : replies)
                if (pending_.size() < kMaxPending)
                    pending_.emplace(now + std::chrono::milliseconds(a.discoveryFaults.delayMs),
                                     Pending{std::move(r), from, a.ip});
        }
    }
}

void DiscoveryService::sendFloods()
{
    // Bursts of 500 a millisecond apart, so that the receiver's buffer keeps up: 40,000
    // replies take a fifth of a second or so.
    for (const auto &[reply, count] : floods_) {
        for (int i = 0; i < count; ++i) {
            send(reply);
            if (i % 500 == 499)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    floods_.clear();
}

// Sends without waiting: a reply that does not fit the socket's buffer is lost, as UDP allows.
void DiscoveryService::send(const Pending &p)
{
    iovec iov{const_cast<uint8_t *>(p.bytes.data()), p.bytes.size()};
    char control[CMSG_SPACE(sizeof(in_pktinfo))] = {};
    msghdr msg{};
    msg.msg_name = const_cast<sockaddr_in *>(&p.to);
    msg.msg_namelen = sizeof p.to;
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    // CMSG_FIRSTHDR needs the control buffer and its length, so they are set before this.
    cmsghdr *c = CMSG_FIRSTHDR(&msg);
    c->cmsg_level = IPPROTO_IP;
    c->cmsg_type = IP_PKTINFO;
    c->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
    in_pktinfo info{};
    info.ipi_spec_dst.s_addr = htonl(p.from); // reply from the appliance's own address
    std::memcpy(CMSG_DATA(c), &info, sizeof info);
    ::sendmsg(sock_, &msg, MSG_DONTWAIT);
}

} // namespace sim
