/*
 * Finds helper programs and runs them to their end, turning a failure into an exception that
 * carries what the program printed. The child gets its input through one pipe and sends standard
 * output and error back through another; the parent writes, reads to the end, then waits.
 */
#include "programs.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace sim {

std::string findProgram(const std::string &name, const std::string &package)
{
    std::string path = getenv("PATH") ? getenv("PATH") : "";
    path += ":/usr/sbin:/sbin:/usr/bin:/bin";
    std::istringstream dirs(path);
    std::string dir;
    // The first match wins, so PATH goes before the system folders added above. Empty entries,
    // which a shell would take as the current folder, are skipped.
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && ::access((dir + "/" + name).c_str(), X_OK) == 0)
            return dir + "/" + name;
    throw std::runtime_error(name + " not found (install the package " + package + ": scripts/install-deps)");
}

void runProgram(std::vector<std::string> argv, const std::string &input)
{
    // These pointers lead into argv's strings, so argv must stay unchanged until execv().
    std::vector<char *> cargv;
    for (auto &a : argv)
        cargv.push_back(a.data());
    cargv.push_back(nullptr);
    int in[2], out[2];
    // With O_CLOEXEC the program keeps just the dup2() copies. If it also inherited the write end
    // of its own input, it would not see that input end.
    if (::pipe2(in, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        // A blocked signal stays blocked across exec, so the mask is cleared for the program.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execv(cargv[0], cargv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    if (pid < 0) {
        ::close(in[1]);
        ::close(out[0]);
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    }
    (void)!::write(in[1], input.data(), input.size());
    ::close(in[1]);
    std::string printed;
    char buf[1024];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        // Reading goes on past the limit, so a talkative program does not block on a full pipe;
        // just the storing stops, at 4095 + 1024 = 5119 bytes at most.
        if (printed.size() < 4096)
            printed.append(buf, static_cast<size_t>(n));
    }
    ::close(out[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    // A failed execv() ends up here too, as exit status 127.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        while (!printed.empty() && (printed.back() == '\n' || printed.back() == ' '))
            printed.pop_back();
        throw std::runtime_error(argv[0] + " failed" + (printed.empty() ? "" : ": " + printed));
    }
}

} // namespace sim
