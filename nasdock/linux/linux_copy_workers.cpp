/*
 * Runs copy tasks in separate helper processes and holds both ends of the conversation. The
 * starting side makes a socket pair per helper, writes encoded tasks to it with Send and gathers
 * the answers in Wait. A task's id stays in the helper's open set until an event ends it, so the
 * tasks of a helper that dies can be answered with Lost. The helper's side, ServeCopyTasks, reads
 * on one thread and runs tasks on another, so that a Stop is seen while a task is running. Closing
 * the socket is what tells a helper to end, and the destructor relies on it.
 */
#include "linux/linux_copy_workers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

extern char **environ;

namespace nasdock {

namespace {

// How long the helpers have to end once their socket is closed, before they are killed.
constexpr std::chrono::seconds kEndWait{5};

// Writes all of data to fd: false when the other side has gone.
bool SendAll(int fd, const QByteArray &data)
{
    qsizetype sent = 0;
    while (sent < data.size()) {
        // MSG_NOSIGNAL turns a helper that has gone into an error here; without it the send would
        // raise SIGPIPE and could end the whole program.
        const ssize_t n = ::send(fd, data.constData() + sent, size_t(data.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

// Writes all of data to a pipe or socket of the helper's side.
void WriteAll(int fd, const QByteArray &data)
{
    qsizetype written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + written, size_t(data.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return; // the copy has gone: the end of input says so to the reader
        written += n;
    }
}

// Starts the helper program with fd as its standard input and output: its process id, or -1.
pid_t Spawn(const QByteArray &program, int fd)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates do not inherit close-on-exec, so the helper keeps the socket as descriptors 0
    // and 1 although the pair was made with SOCK_CLOEXEC.
    posix_spawn_file_actions_adddup2(&actions, fd, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fd, STDOUT_FILENO);
    // Nothing else of the program's: its connections end when it closes them.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    // The signals of the terminal are the starting program's to take: blocked from the start, so
    // that none ends the helper before it has set them aside.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGINT);
    sigaddset(&blocked, SIGTERM);
    sigaddset(&blocked, SIGHUP);
    posix_spawnattr_setsigmask(&attributes, &blocked);
    // An ignored signal stays ignored through exec, so SIGPIPE is put back to its default whatever
    // the starting program has set.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    QByteArray path = program;
    char *argv[] = {path.data(), nullptr};
    pid_t pid = -1;
    const int started = ::posix_spawn(&pid, path.constData(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return started == 0 ? pid : -1;
}

} // namespace

QString CopyWorkerProgram()
{
    const QByteArray chosen = qgetenv("NASDOCK_COPY_WORKER");
    if (!chosen.isEmpty())
        return QFile::decodeName(chosen);
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    // Worked out from the real program file: /usr/bin/nasdock gives
    // /usr/libexec/nasdock/nasdock-copy-worker, the first .. dropping the file name and the second
    // the bin folder.
    const QString program =
        QDir::cleanPath(self.canonicalFilePath() + QStringLiteral("/../../libexec/nasdock/nasdock-copy-worker"));
    return QFileInfo(program).isExecutable() ? program : QString();
}

std::unique_ptr<LinuxCopyWorkers> LinuxCopyWorkers::Start(int count)
{
    const QString program = CopyWorkerProgram();
    if (program.isEmpty() || count <= 0)
        return nullptr;
    std::unique_ptr<LinuxCopyWorkers> workers(new LinuxCopyWorkers);
    // A failure ends the loop but keeps the helpers already started, so Count can be lower than
    // count.
    for (int i = 0; i < count; ++i) {
        int sockets[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
            break;
        // The helper's end is closed here right after the start: if it stayed open, the helper's
        // exit would not show as the end of the socket.
        const pid_t pid = Spawn(QFile::encodeName(program), sockets[1]);
        ::close(sockets[1]);
        if (pid < 0) {
            ::close(sockets[0]);
            break;
        }
        workers->helpers_.push_back({pid, sockets[0], {}, {}});
    }
    if (workers->helpers_.empty())
        return nullptr;
    return workers;
}

LinuxCopyWorkers::~LinuxCopyWorkers()
{
    // All sockets are closed before any waiting, so the helpers wind down side by side and share
    // one deadline of 5 seconds.
    for (Helper &helper : helpers_) {
        if (helper.socket >= 0)
            ::close(helper.socket);
        helper.socket = -1;
    }
    const auto until = std::chrono::steady_clock::now() + kEndWait;
    for (Helper &helper : helpers_) {
        while (helper.pid > 0) {
            const pid_t ended = ::waitpid(helper.pid, nullptr, WNOHANG);
            if (ended == helper.pid || (ended < 0 && errno != EINTR)) {
                helper.pid = -1;
            } else if (std::chrono::steady_clock::now() >= until) {
                ::kill(helper.pid, SIGKILL);
                ::waitpid(helper.pid, nullptr, 0);
                helper.pid = -1;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
    }
}

bool LinuxCopyWorkers::Alive(int worker) const
{
    return worker >= 0 && worker < Count() && helpers_[std::size_t(worker)].socket >= 0;
}

void LinuxCopyWorkers::Ended(Helper &helper, std::vector<TaskEvent> &events)
{
    if (helper.socket >= 0)
        ::close(helper.socket);
    helper.socket = -1;
    // Each unanswered task gets one Lost; clearing the set keeps a second call from repeating it.
    for (const quint64 id : helper.open)
        events.push_back(TaskEvent{TaskEvent::Kind::Lost, id, 0, {}, 0});
    helper.open.clear();
    // A helper that has closed its socket but not exited yet keeps its pid, and the destructor
    // collects it.
    if (helper.pid > 0 && ::waitpid(helper.pid, nullptr, WNOHANG) == helper.pid)
        helper.pid = -1;
}

bool LinuxCopyWorkers::Send(int worker, const FileTask &task)
{
    if (!Alive(worker))
        return false;
    Helper &helper = helpers_[std::size_t(worker)];
    // The task that failed to go out is not in open yet: the false tells of it, while the earlier
    // tasks become Lost and wait in pending_ for the next Wait.
    if (!SendAll(helper.socket, EncodeTask(task))) {
        Ended(helper, pending_);
        return false;
    }
    // A Stop gets no answer of its own, so it must not count as open.
    if (task.kind != FileTask::Kind::Stop)
        helper.open.insert(task.id);
    return true;
}

void LinuxCopyWorkers::StopAll()
{
    FileTask stop;
    stop.kind = FileTask::Kind::Stop;
    for (int worker = 0; worker < Count(); ++worker)
        Send(worker, stop);
}

std::vector<TaskEvent> LinuxCopyWorkers::Wait(std::chrono::milliseconds timeout)
{
    std::vector<TaskEvent> events = std::exchange(pending_, {});
    std::vector<pollfd> fds;
    // Ended helpers are left out of fds, so which leads back to them: with helper 0 gone, fds[0]
    // belongs to helper 1.
    std::vector<std::size_t> which;
    for (std::size_t i = 0; i < helpers_.size(); ++i) {
        if (helpers_[i].socket >= 0) {
            fds.push_back({helpers_[i].socket, POLLIN, 0});
            which.push_back(i);
        }
    }
    if (fds.empty())
        return events;
    // With events already in hand the poll only looks and does not wait.
    const int ready = ::poll(fds.data(), nfds_t(fds.size()), events.empty() ? int(timeout.count()) : 0);
    if (ready <= 0)
        return events;
    char chunk[64 * 1024];
    for (std::size_t i = 0; i < fds.size(); ++i) {
        if (!fds[i].revents)
            continue;
        Helper &helper = helpers_[which[i]];
        for (;;) {
            const ssize_t n = ::recv(helper.socket, chunk, sizeof chunk, MSG_DONTWAIT);
            if (n > 0) {
                helper.received.append(chunk, n);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            bool broken = false;
            // Events are taken out before the end of the socket is handled, so that a task
            // answered just before the helper exited is not reported Lost as well. Bytes left over
            // stay in received for the next Wait.
            while (const std::optional<TaskEvent> event = TakeEvent(helper.received, &broken)) {
                if (event->Ends())
                    helper.open.erase(event->id);
                events.push_back(*event);
            }
            if (n == 0 || broken || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
                Ended(helper, events);
            break;
        }
    }
    return events;
}

void ServeCopyTasks(int in, int out, const CopyTaskRunner &run)
{
    ::signal(SIGINT, SIG_IGN);
    ::signal(SIGHUP, SIG_IGN);
    ::signal(SIGPIPE, SIG_IGN);
    // The descriptor delivers SIGTERM only while the signal is blocked. This comes before the
    // reader starts, so that the thread inherits the mask.
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    ::pthread_sigmask(SIG_BLOCK, &term, nullptr);
    const int termFd = ::signalfd(-1, &term, SFD_CLOEXEC);

    // Both threads report, and this lock keeps their events from mixing in the stream. The reader
    // takes it while holding mutex; report never takes mutex, so the two cannot deadlock.
    std::mutex writing;
    const auto report = [&](const TaskEvent &event) {
        std::lock_guard lock(writing);
        WriteAll(out, EncodeEvent(event));
    };
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<FileTask> waiting;
    std::stop_source current;
    bool ended = false;

    std::thread reader([&] {
        QByteArray buffer;
        char chunk[16 * 1024];
        for (;;) {
            pollfd fds[2] = {{in, POLLIN, 0}, {termFd, POLLIN, 0}};
            if (::poll(fds, termFd >= 0 ? 2 : 1, -1) < 0) {
                if (errno == EINTR)
                    continue;
                break;
            }
            if (termFd >= 0 && fds[1].revents)
                break;
            const ssize_t n = ::read(in, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            buffer.append(chunk, n);
            bool broken = false;
            while (const std::optional<FileTask> task = TakeTask(buffer, &broken)) {
                std::lock_guard lock(mutex);
                if (task->kind == FileTask::Kind::Stop) {
                    // The running task holds a token of the old source; the fresh one lets tasks
                    // that come after the Stop run.
                    current.request_stop();
                    current = std::stop_source();
                    for (const FileTask &left : waiting)
                        report(TaskEvent{TaskEvent::Kind::Stopped, left.id, 0, {}, 0});
                    waiting.clear();
                } else {
                    waiting.push_back(*task);
                }
                changed.notify_all();
            }
            if (broken)
                break;
        }
        // Waiting tasks are dropped without an answer: the other side makes them Lost when it sees
        // the socket end.
        std::lock_guard lock(mutex);
        ended = true;
        current.request_stop();
        waiting.clear();
        changed.notify_all();
    });

    for (;;) {
        FileTask task;
        std::stop_token stop;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return ended || !waiting.empty(); });
            if (waiting.empty())
                break;
            task = waiting.front();
            waiting.pop_front();
            // Taken under the same lock as the task, so a Stop finds the task either still waiting
            // or already holding a token it can stop.
            stop = current.get_token();
        }
        run(task, stop, report);
    }
    reader.join();
    if (termFd >= 0)
        ::close(termFd);
}

} // namespace nasdock
