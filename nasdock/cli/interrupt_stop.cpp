/*
 * Turns signals into a stop request that other threads can see. The constructor blocks them, then
 * starts a watcher that sleeps in poll() on a signalfd and an eventfd. The first signal is
 * recorded and passed to the stop source; the destructor writes to the eventfd to end the loop,
 * joins the watcher and only then unblocks.
 */
#include "cli/interrupt_stop.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cstdint>
#include <system_error>

namespace nasdock {

namespace {

sigset_t StopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    return signals;
}

} // namespace

InterruptStop::InterruptStop()
{
    const sigset_t signals = StopSignals();
    blocked_ = pthread_sigmask(SIG_BLOCK, &signals, nullptr) == 0;
    if (!blocked_)
        return;
    signalFd_ = signalfd(-1, &signals, SFD_CLOEXEC);
    endFd_ = eventfd(0, EFD_CLOEXEC);
    if (signalFd_ < 0 || endFd_ < 0)
        return;
    try {
        watcher_.Start([this] { Watch(); });
    } catch (const std::system_error &) {
        // Nobody reads the signals: they keep their usual effect.
        close(endFd_);
        endFd_ = -1;
    }
}

InterruptStop::~InterruptStop()
{
    if (endFd_ >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(endFd_, &one, sizeof one);
    }
    watcher_.WaitAll();
    if (signalFd_ >= 0)
        close(signalFd_);
    if (endFd_ >= 0)
        close(endFd_);
    if (blocked_) {
        // A signal that came after the watcher's end is still pending: it takes effect now.
        const sigset_t signals = StopSignals();
        pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
    }
}

void InterruptStop::Watch()
{
    pollfd fds[2] = {{signalFd_, POLLIN, 0}, {endFd_, POLLIN, 0}};
    for (;;) {
        if (poll(fds, 2, -1) < 0)
            continue; // interrupted: ask again
        // Checked before the signal, so one arriving together with the end stays pending for the
        // destructor's unblock.
        if (fds[1].revents != 0)
            return;
        signalfd_siginfo info{};
        if (read(signalFd_, &info, sizeof info) == ssize_t(sizeof info) && signal_.load() == 0) {
            // Stored before the request, so whoever sees the stop also finds the number, as
            // RunCopyCommand does for its exit status.
            signal_.store(int(info.ssi_signo));
            stop_.request_stop();
        }
    }
}

} // namespace nasdock
