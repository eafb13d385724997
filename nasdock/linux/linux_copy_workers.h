#pragma once

#include "platform/copy_workers.h"

#include <sys/types.h>

#include <functional>
#include <memory>
#include <set>
#include <stop_token>
#include <vector>

namespace nasdock {

// The helpers of a copy as processes of the helper program (CopyWorkerProgram), each with its own
// libsmbclient and its own connection, talking over a socket pair that is its standard input and
// output. A helper ends with the socket: when this object ends, and when the program that started
// it ends however it ends, it stops its task (its part removed) and exits. Ctrl-C, SIGHUP and
// SIGTERM of the terminal reach only the program that started it, which stops it through the
// socket.
class LinuxCopyWorkers final : public CopyWorkers {
public:
    // Up to count helpers: null when the helper program cannot be found or none starts.
    static std::unique_ptr<LinuxCopyWorkers> Start(int count);
    ~LinuxCopyWorkers() override;

    int Count() const override { return int(helpers_.size()); }
    bool Alive(int worker) const override;
    bool Send(int worker, const FileTask &task) override;
    std::vector<TaskEvent> Wait(std::chrono::milliseconds timeout) override;
    void StopAll() override;

    // The helper's process id (a test ends one to see the copy go on).
    pid_t ProcessId(int worker) const { return helpers_.at(std::size_t(worker)).pid; }

private:
    struct Helper {
        pid_t pid = -1;
        int socket = -1;
        QByteArray received;
        std::set<quint64> open; // tasks sent and not answered
    };
    LinuxCopyWorkers() = default;
    // The helper has ended: Lost for each task it had.
    void Ended(Helper &helper, std::vector<TaskEvent> &events);

    std::vector<Helper> helpers_;
    std::vector<TaskEvent> pending_; // Lost of a helper whose end a Send found
};

// Where the helper program is: NASDOCK_COPY_WORKER when set, otherwise
// ../libexec/nasdock/nasdock-copy-worker from the folder of the running program; empty when it is
// not there.
QString CopyWorkerProgram();

// The helper program's side: serves the tasks read from in one at a time through run, answering
// on out; a Stop stops the task under way (its stop token) and answers the waiting ones Stopped.
// Returns once in ends or SIGTERM comes (the task under way stopped first). Call it with SIGTERM,
// SIGINT and SIGHUP blocked, as the helper starts.
using CopyTaskRunner = std::function<void(const FileTask &task, std::stop_token stop,
                                          const std::function<void(const TaskEvent &)> &report)>;
void ServeCopyTasks(int in, int out, const CopyTaskRunner &run);

} // namespace nasdock
