/*
 * Waits on the Wake-on-LAN sockets in one thread and hands the MAC of each magic packet with a
 * known destination to the callback. bind() must come before start(), because run() builds its
 * poll list once from the sockets and the eventfd. stop() writes to that eventfd to end the
 * thread.
 */
#include "wake_service.h"

#include "datagrams.h"
#include "udp.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace sim {

WakeService::WakeService(MagicPacket magicPacket) : magicPacket_(std::move(magicPacket)) {}

WakeService::~WakeService()
{
    // The thread has to be gone before its descriptors are closed, or it could poll a number
    // already reused.
    stop();
    for (int s : socks_)
        ::close(s);
    if (wake_ >= 0)
        ::close(wake_);
}

void WakeService::bind()
{
    wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake_ < 0)
        throw std::runtime_error(std::string("cannot make an eventfd: ") + std::strerror(errno));
    for (uint16_t port : kWakeOnLanPorts)
        socks_.push_back(bindUdp(port, "Wake-on-LAN"));
}

void WakeService::start()
{
    thread_ = std::thread([this] { run(); });
}

void WakeService::stop()
{
    if (!thread_.joinable())
        return;
    uint64_t one = 1;
    (void)!::write(wake_, &one, sizeof one);
    thread_.join();
}

void WakeService::run()
{
    std::vector<pollfd> fds;
    for (int s : socks_)
        fds.push_back({s, POLLIN, 0});
    fds.push_back({wake_, POLLIN, 0});
    for (;;) {
        if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR)
            return;
        // The eventfd was added last, so back() is the stop signal and the loop below leaves it
        // out.
        if (fds.back().revents)
            return;
        for (size_t i = 0; i + 1 < fds.size(); ++i)
            if (fds[i].revents & POLLIN)
                receive(fds[i].fd);
    }
}

void WakeService::receive(int sock)
{
    uint8_t buf[512];
    Incoming in;
    // Empties the socket on each wake-up; the socket is non-blocking, so the last read returns
    // false instead of waiting.
    while (receiveDatagram(sock, buf, sizeof buf, in)) {
        auto mac = magicPacketMac(buf, in.size);
        if (mac && in.to)
            magicPacket_(*in.to, in.link, *mac);
    }
}

} // namespace sim
