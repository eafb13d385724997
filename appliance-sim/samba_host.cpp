/*
 * Runs one smbd per appliance, with its share folders, accounts and configuration. isolate() comes
 * first: it gives the process its own view of /etc/passwd and /etc/group, to which share accounts
 * can be added without touching the host. start() then builds an Instance per appliance, and
 * syncShares() and writeConfig() bring its files in line with the world, at start and on each
 * apply(). Processes are ended by killSmbd() and stop(), started again by startSmbd() or
 * restartDue(), and collected by reap(). mutex_ guards the instances, helpersMutex_ the pids of
 * running helpers.
 */
#include "samba_host.h"

#include "programs.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace sim {

namespace {

// Where the search for free user and group ids begins; ids the host already uses are skipped.
const uint32_t kFirstId = 61000;

// Reads errno, so call it before anything else can change that.
std::runtime_error sysError(const std::string &what)
{
    return std::runtime_error(what + ": " + std::strerror(errno));
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces the file's content in place: the file may be bind-mounted, a rename
// would leave the mount on the old file.
void overwrite(const std::string &path, const std::string &text)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw sysError("cannot write " + path);
    ssize_t n = ::write(fd, text.data(), text.size());
    ::close(fd);
    // Not sysError(): a short write sets no errno, and close() may have changed it.
    if (n != static_cast<ssize_t>(text.size()))
        throw std::runtime_error("cannot write " + path);
}

void writeAtomically(const std::string &path, const std::string &text)
{
    // A reader that opens PATH meanwhile gets the old text or the new one, not a half-written
    // file. Not for the bind-mounted files, which need overwrite() itself.
    std::string tmp = path + ".tmp";
    overwrite(tmp, text);
    if (::rename(tmp.c_str(), path.c_str()) != 0)
        throw sysError("cannot replace " + path);
}

// The id is the third field in passwd and group files alike: "someone:x:1005:100:..." gives 1005.
// Lines with fewer fields or no number there are skipped.
std::set<uint32_t> idsInColumn(const std::string &table)
{
    std::set<uint32_t> ids;
    std::istringstream in(table);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name, pw, id;
        if (std::getline(fields, name, ':') && std::getline(fields, pw, ':') && std::getline(fields, id, ':'))
            try {
                ids.insert(static_cast<uint32_t>(std::stoul(id)));
            } catch (...) {
            }
    }
    return ids;
}

// The result points into ARGV's strings and ends with the null execv() needs; ARGV must outlive it
// unchanged.
std::vector<char *> cArgv(std::vector<std::string> &argv)
{
    std::vector<char *> out;
    for (auto &a : argv)
        out.push_back(a.data());
    out.push_back(nullptr);
    return out;
}

// Can every account walk down to DIR (search permission for others on it and
// on every folder above it)?
bool reachableByEveryone(const fs::path &dir)
{
    // DIR must be absolute, or the walk would not arrive at the root. For /a/b it checks /a/b, /a
    // and /, and one folder without search permission is enough for a no.
    for (fs::path p = dir;; p = p.parent_path()) {
        struct stat st {};
        if (::stat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || !(st.st_mode & S_IXOTH))
            return false;
        if (p == p.root_path())
            return true;
    }
}

// Where the share trees go: TMPDIR when every account can reach it, else /tmp.
std::string sharesBase()
{
    const char *tmpdir = getenv("TMPDIR");
    if (tmpdir && *tmpdir) {
        // canonical() resolves symbolic links, so the folders checked are the ones really walked
        // through. If it fails, /tmp is taken.
        std::error_code ec;
        fs::path base = fs::canonical(tmpdir, ec);
        if (!ec && reachableByEveryone(base))
            return base.string();
    }
    return "/tmp";
}

// Children of this process (smbd, and samba's helpers that were orphaned and
// came to us as their subreaper), with their state letter.
std::map<pid_t, char> ownChildren()
{
    std::map<pid_t, char> out;
    DIR *d = ::opendir("/proc");
    if (!d)
        return out;
    pid_t self = ::getpid();
    while (dirent *e = ::readdir(d)) {
        if (!std::isdigit(static_cast<unsigned char>(e->d_name[0])))
            continue;
        // Plain read(): a process that ends between open and read makes it fail with ESRCH,
        // which an ifstream turns into an exception.
        std::string stat;
        int fd = ::open((std::string("/proc/") + e->d_name + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        char buf[1024];
        ssize_t n = ::read(fd, buf, sizeof buf);
        ::close(fd);
        if (n <= 0)
            continue;
        stat.assign(buf, static_cast<size_t>(n));
        // The second field is the program's name in parentheses, which may itself hold spaces or a
        // ")". Parsing starts after the last one: "42 (a) b) S 7" gives state S and parent 7.
        auto close = stat.rfind(')');
        if (close == std::string::npos)
            continue;
        char state = 0;
        long ppid = 0;
        if (std::sscanf(stat.c_str() + close + 1, " %c %ld", &state, &ppid) == 2 && ppid == self)
            out[static_cast<pid_t>(std::atol(e->d_name))] = state;
    }
    ::closedir(d);
    return out;
}

// Processes that have ARG among their arguments (a zombie has none left).
std::vector<pid_t> processesWithArgument(const std::string &arg)
{
    // The arguments in cmdline are separated by null bytes and compared whole, so a configuration
    // path that merely begins like ARG does not match.
    std::vector<pid_t> out;
    DIR *d = ::opendir("/proc");
    if (!d)
        return out;
    while (dirent *e = ::readdir(d)) {
        if (!std::isdigit(static_cast<unsigned char>(e->d_name[0])))
            continue;
        int fd = ::open((std::string("/proc/") + e->d_name + "/cmdline").c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        std::string cmdline;
        char buf[4096];
        ssize_t n;
        while ((n = ::read(fd, buf, sizeof buf)) > 0)
            cmdline.append(buf, static_cast<size_t>(n));
        ::close(fd);
        std::istringstream args(cmdline);
        for (std::string a; std::getline(args, a, '\0');)
            if (a == arg) {
                out.push_back(static_cast<pid_t>(std::atol(e->d_name)));
                // One entry per process, even if it carries the argument twice.
                break;
            }
    }
    ::closedir(d);
    return out;
}

} // namespace

// The paths are built from the member stateDir_, as the parameter has been moved from; that member
// must therefore be declared before them.
SambaHost::SambaHost(std::string stateDir)
    : stateDir_(std::move(stateDir)),
      passwdPath_(stateDir_ + "/etc/passwd"),
      groupPath_(stateDir_ + "/etc/group")
{
}

// Covers an end without stop(). After stop() the folder's name is empty and nothing is left to do.
SambaHost::~SambaHost()
{
    removeSharesDir();
}

void SambaHost::makeSharesDir()
{
    std::string base = sharesBase();
    // mkdtemp() writes the name it chose over the six X's, so tmpl holds the real path afterwards.
    std::string tmpl = base + "/appliance-sim.XXXXXX";
    if (!::mkdtemp(tmpl.data()))
        throw sysError("cannot make a folder for the shares in " + base);
    // Kept before the chmod, so that removeSharesDir() finds the folder if that throws. mkdtemp()
    // makes it 0700, which would shut the share accounts out.
    sharesDir_ = tmpl;
    if (::chmod(sharesDir_.c_str(), 0755) != 0)
        throw sysError("cannot open " + sharesDir_ + " to the share accounts");
    // DIR/shares leads there, for people looking and for cleaning up after a simulator that was killed.
    std::string link = stateDir_ + "/shares";
    std::error_code ec;
    // Just a symbolic link is replaced; a real folder of that name stays. Errors go into ec and
    // are ignored, as smbd does not use the link.
    if (fs::is_symlink(link, ec))
        fs::remove(link, ec);
    fs::create_directory_symlink(sharesDir_, link, ec);
}

void SambaHost::removeSharesDir()
{
    // Loops over a copy, because unmount() erases from mounts_. The mounts must go first: a folder
    // that is still a mount point cannot be removed.
    for (const std::string &dir : std::set<std::string>(mounts_))
        unmount(dir);
    if (sharesDir_.empty())
        return;
    std::error_code ec;
    fs::remove_all(sharesDir_, ec);
    if (ec)
        std::cerr << "appliance-sim: cannot remove " << sharesDir_ << ": " << ec.message() << "\n";
    // Removed only if it still leads to this folder, as another simulator with the same state
    // folder may have pointed it at its own.
    std::string link = stateDir_ + "/shares";
    if (fs::is_symlink(link, ec) && fs::read_symlink(link, ec) == sharesDir_)
        fs::remove(link, ec);
    // Makes a second call harmless and lets a later start() create a new folder.
    sharesDir_.clear();
}

void SambaHost::isolate()
{
    // smbd changes its supplementary groups when it becomes a user; it aborts where that is refused.
    std::ifstream setgroups("/proc/self/setgroups");
    std::string policy;
    if (setgroups >> policy && policy == "deny")
        throw std::runtime_error("smbd cannot run in a user namespace that denies setgroups (as made by unshare -r); "
                                 "run as root, or use --no-smb");
    smbd_ = findProgram("smbd", "samba");
    smbpasswd_ = findProgram("smbpasswd", "samba");
    // Read before the bind mounts below cover these files; writeAccountFiles() builds on these
    // copies for the rest of the run.
    hostPasswd_ = readFile("/etc/passwd");
    hostGroup_ = readFile("/etc/group");
    // Without a final newline the first added account would be glued to the host's last line.
    if (!hostPasswd_.empty() && hostPasswd_.back() != '\n')
        hostPasswd_ += '\n';
    if (!hostGroup_.empty() && hostGroup_.back() != '\n')
        hostGroup_ += '\n';
    usedUids_ = idsInColumn(hostPasswd_);
    std::set<uint32_t> usedGids = idsInColumn(hostGroup_);
    // Takes the first free group id: with 61000 and 61001 in use, 61002. It must be settled before
    // ensureAccount(), which writes it into both files.
    for (gid_ = kFirstId; usedGids.count(gid_); ++gid_) {}
    fs::create_directories(stateDir_ + "/etc");
    ensureAccount(kGuestAccount); // also writes both files

    // unshare() moves the calling thread alone; threads it starts later inherit the namespace.
    // Call this before starting threads that are to see the replaced files.
    if (::unshare(CLONE_NEWNS) != 0)
        throw sysError("cannot make a private mount namespace for the share accounts (run as root, or use --no-smb)");
    // Where the root is mounted shared, the namespace would otherwise pass the binds below on to
    // the host.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        throw sysError("cannot make mounts private");
    // The bind shows the file itself, so later accounts appear under /etc/passwd as soon as
    // overwrite() has changed it in place.
    if (::mount(passwdPath_.c_str(), "/etc/passwd", nullptr, MS_BIND, nullptr) != 0)
        throw sysError("cannot bind " + passwdPath_ + " over /etc/passwd");
    if (::mount(groupPath_.c_str(), "/etc/group", nullptr, MS_BIND, nullptr) != 0)
        throw sysError("cannot bind " + groupPath_ + " over /etc/group");
    // samba looks up this machine's own name; answer it locally and send no DNS query anywhere.
    char host[256] = "localhost";
    ::gethostname(host, sizeof host - 1);
    const std::pair<std::string, std::string> resolver[] = {
        {"/etc/hosts", std::string("127.0.0.1 localhost ") + host + "\n::1 localhost ip6-localhost\n"},
        {"/etc/resolv.conf", "# no name servers inside the appliance simulator\n"}};
    for (const auto &[target, text] : resolver) {
        std::string file = stateDir_ + target;
        overwrite(file, text);
        // A target this machine does not have cannot be mounted over and is left out.
        if (::access(target.c_str(), F_OK) == 0 &&
            ::mount(file.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0)
            throw sysError("cannot bind " + file + " over " + target);
    }
    // Orphaned samba helpers (samba-dcerpcd detaches) come back to us, so stop() finds them.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
}

// Returns the same uid for a name already known. With nothing in the way, the first account gets
// 61000 and the next 61001. A new account is in both files when this returns, so chown and
// smbpasswd can follow at once.
uint32_t SambaHost::ensureAccount(const std::string &name)
{
    auto it = accounts_.find(name);
    if (it != accounts_.end())
        return it->second;
    uint32_t uid = kFirstId;
    while (usedUids_.count(uid))
        ++uid;
    usedUids_.insert(uid);
    accounts_[name] = uid;
    writeAccountFiles();
    return uid;
}

void SambaHost::writeAccountFiles()
{
    // Starts from the host's text each time, so repeated calls do not pile up entries. Every share
    // account has gid_ as its primary group and is listed as a member too.
    std::string passwd = hostPasswd_;
    std::string members;
    for (const auto &[name, uid] : accounts_) {
        passwd += name + ":x:" + std::to_string(uid) + ":" + std::to_string(gid_) +
                  ":appliance-sim share account:/nonexistent:/usr/sbin/nologin\n";
        members += (members.empty() ? "" : ",") + name;
    }
    overwrite(passwdPath_, passwd);
    overwrite(groupPath_, hostGroup_ + kAccountGroup + ":x:" + std::to_string(gid_) + ":" + members + "\n");
}

// Runs a helper to its end and returns its exit status: 127 if it could not be executed, -1 if a
// signal ended it. What it prints goes to helpers.log.
int SambaHost::runHelper(const std::vector<std::string> &args, const std::string &input)
{
    std::vector<std::string> argv = args;
    std::vector<char *> cargv = cArgv(argv);
    std::string logPath = stateDir_ + "/log/helpers.log";
    int in[2];
    if (::pipe2(in, O_CLOEXEC) != 0)
        throw sysError("pipe");
    pid_t pid;
    {
        // The lock spans fork and insert, as reap() holds it while it collects zombies. Otherwise
        // reap() could take a helper that ends at once, before its pid is listed, and its exit
        // status would be lost.
        std::lock_guard lock(helpersMutex_);
        pid = ::fork();
        if (pid == 0) {
            int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            ::dup2(in[0], 0);
            if (log >= 0) {
                ::dup2(log, 1);
                ::dup2(log, 2);
            }
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::execv(cargv[0], cargv.data());
            ::_exit(127);
        }
        if (pid > 0)
            helpers_.insert(pid);
    }
    ::close(in[0]);
    if (pid < 0) {
        ::close(in[1]);
        throw sysError("fork");
    }
    // The password reaches the helper on its standard input, never on a command line.
    (void)!::write(in[1], input.data(), input.size());
    ::close(in[1]);
    int status = 0;
    // Waits without the lock, so a slow helper does not hold up reap(). The pid stays listed until
    // the wait is over.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    std::lock_guard lock(helpersMutex_);
    helpers_.erase(pid);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Callers hold mutex_ and store the pid. The --configfile argument must keep this exact form,
// because killSmbd() finds an appliance's processes by it.
pid_t SambaHost::spawnSmbd(const Instance &inst)
{
    std::vector<std::string> argv = {smbd_, "--foreground", "--no-process-group",
                                     "--configfile=" + inst.paths.config()};
    std::vector<char *> cargv = cArgv(argv);
    std::string out = inst.paths.root + "/smbd.out";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);                    // its own group: stop() signals it with its workers
        ::prctl(PR_SET_PDEATHSIG, SIGTERM); // and it goes when we go
        int null = ::open("/dev/null", O_RDONLY);
        int log = ::open(out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        ::dup2(null, 0);
        ::dup2(log, 1);
        ::dup2(log, 2);
        // smbd must not inherit blocked signals: SIGTERM and SIGHUP are how it is stopped and told
        // to reload.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execv(cargv[0], cargv.data());
        ::_exit(127);
    }
    if (pid < 0)
        throw sysError("cannot start smbd");
    return pid;
}

void SambaHost::mountSizeLimit(const Share &s, const std::string &dir)
{
    // No limit means a plain folder. One that has its mount already is left alone, as a second
    // tmpfs on top would hide the share's data.
    if (s.sizeLimit == 0 || mounts_.count(dir))
        return;
    // In the simulator's own mount namespace: it goes when the simulator and its smbds end.
    const std::string options = "size=" + std::to_string(s.sizeLimit);
    if (::mount("appliance-sim", dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
        throw sysError("cannot give share \"" + s.name + "\" a file system of " + std::to_string(s.sizeLimit) +
                       " bytes");
    // Listed after the mount succeeded, so unmount() does not try one that was never made.
    mounts_.insert(dir);
}

void SambaHost::unmount(const std::string &dir)
{
    // erase() gives 0 for a folder without a mount, and then nothing is called. MNT_DETACH takes
    // the mount out of the tree even while smbd has files open on it.
    if (mounts_.erase(dir) && ::umount2(dir.c_str(), MNT_DETACH) != 0)
        std::cerr << "appliance-sim: cannot unmount " << dir << ": " << std::strerror(errno) << "\n";
}

// Compares the shares of the last sync with those of now: what is gone is cleared away, then the
// folders, accounts and passwords of the rest are brought up to date. Runs with mutex_ held and
// may be repeated, since what exists already is kept.
void SambaHost::syncShares(const Appliance &a, Instance &inst)
{
    // Keyed by id, so a share that changed in other ways still counts as the same one and is not
    // cleared away.
    std::map<int, Share> now;
    for (const Share &s : a.shares)
        now[s.id] = s;
    for (const auto &[id, old] : inst.shares) {
        if (now.count(id))
            continue;
        std::error_code ec;
        fs::remove(inst.paths.freeSpaceCommand(old), ec);
        // A deleted share takes its data with it; a safely removed disk keeps it.
        if (!old.onUsbDisk()) {
            // Unmounted first, so that remove_all() can delete the folder itself and not just what
            // is in it.
            unmount(inst.paths.shareDirectory(old));
            fs::remove_all(inst.paths.shareDirectory(old));
        }
    }
    for (const auto &[id, s] : now) {
        std::string dir = inst.paths.shareDirectory(s);
        fs::create_directories(dir);
        mountSizeLimit(s, dir);
        if (s.reportedFree > 0) {
            // Run by smbd as the client's account.
            const std::string command = inst.paths.freeSpaceCommand(s);
            overwrite(command, freeSpaceScript(s));
            ::chmod(command.c_str(), 0755);
        }
        // The share's own folder and those preset in it get the same owner and mode: a share with
        // two folders gives three entries.
        std::vector<std::string> dirs = {dir};
        for (const auto &f : s.folders) {
            fs::create_directories(dir + "/" + f);
            dirs.push_back(dir + "/" + f);
        }
        if (s.isPrivate()) {
            std::string account = accountName(s);
            uint32_t uid = ensureAccount(account);
            for (const auto &d : dirs) {
                if (::chown(d.c_str(), uid, gid_) != 0)
                    throw sysError("cannot hand " + d + " to " + account);
                ::chmod(d.c_str(), 0770);
            }
            // smbpasswd runs only when the password differs from the one last set here. -s makes
            // it read from standard input, where it wants the password twice.
            if (inst.passwords[account] != s.password) {
                if (runHelper({smbpasswd_, "-c", inst.paths.config(), "-s", "-a", account},
                              s.password + "\n" + s.password + "\n") != 0)
                    throw std::runtime_error("smbpasswd could not set the password of share \"" + s.name + "\" (see " +
                                             stateDir_ + "/log/helpers.log)");
                // Recorded after success, so a failed attempt is made again at the next sync.
                inst.passwords[account] = s.password;
            }
        } else {
            for (const auto &d : dirs)
                ::chmod(d.c_str(), 0777);
        }
    }
    // Last, because after an exception the old list must still be there for the next sync to find
    // shares that have gone.
    inst.shares = std::move(now);
}

void SambaHost::writeConfig(const Appliance &a, Instance &inst)
{
    // Replaced by rename, as a running smbd may read them at that moment.
    writeAtomically(inst.paths.config(), smbConf(a, inst.paths));
    writeAtomically(inst.paths.usernameMap(), usernameMap(a));
}

void SambaHost::start(const World &world)
{
    std::lock_guard lock(mutex_);
    fs::create_directories(stateDir_ + "/log");
    // A folder from an earlier start is used again.
    if (sharesDir_.empty())
        makeSharesDir();
    for (const Appliance &a : world.appliances) {
        Instance inst(SambaPaths(stateDir_, sharesDir_, a));
        for (const auto &d : inst.paths.sambaDirs())
            fs::create_directories(d);
        // The mode is set explicitly, since the umask may have taken away the search permission
        // that share accounts need here.
        fs::create_directories(inst.paths.sharesRoot);
        ::chmod(inst.paths.sharesRoot.c_str(), 0755);
        writeConfig(a, inst); // smbpasswd reads it
        syncShares(a, inst);
        if (a.power != Power::Off) // one that is off starts with "power on"
            inst.pid = spawnSmbd(inst);
        // Appliances that are off are stored as well, so startSmbd() can find them later.
        instances_.emplace(a.address, std::move(inst));
    }
}

void SambaHost::waitListening(std::chrono::milliseconds timeout)
{
    // Picks the instances that have a process. The lock is released before the call below, which
    // takes it itself.
    std::vector<std::string> addresses;
    {
        std::lock_guard lock(mutex_);
        for (const auto &[address, inst] : instances_)
            if (inst.pid > 0)
                addresses.push_back(address);
    }
    waitListening(std::move(addresses), timeout);
}

// Tries to connect to the last address until that works, then drops it from the list and goes on.
// The timeout is one deadline for the whole list, not one per address.
void SambaHost::waitListening(std::vector<std::string> waiting, std::chrono::milliseconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!waiting.empty()) {
        std::string address = waiting.back();
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(445);
        inet_pton(AF_INET, address.c_str(), &sa.sin_addr);
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        bool up = ::connect(fd, reinterpret_cast<sockaddr *>(&sa), sizeof sa) == 0;
        ::close(fd);
        if (up) {
            waiting.pop_back();
            continue;
        }
        {
            std::lock_guard lock(mutex_);
            const Instance &inst = instances_.at(address);
            int status;
            // An smbd that has ended will not listen any more, so this reports it at once with its
            // logs instead of waiting for the deadline.
            if (::waitpid(inst.pid, &status, WNOHANG) == inst.pid)
                throw std::runtime_error("smbd for " + address + " exited at start (see " + inst.paths.root +
                                         "/smbd.out and " + inst.paths.log() + ")");
        }
        // Checked after the attempt, so even a timeout of zero makes one try.
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("smbd for " + address + " does not listen on port 445");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// Returns when no process with this appliance's configuration is left, and throws if that takes
// over five seconds. Without RESTARTAFTER smbd stays down until startSmbd().
void SambaHost::killSmbd(const std::string &address, std::optional<std::chrono::milliseconds> restartAfter)
{
    std::lock_guard lock(mutex_);
    auto it = instances_.find(address);
    if (it == instances_.end())
        throw std::runtime_error("no smbd serves " + address);
    Instance &inst = it->second;
    // smbd's workers share its process group, samba-dcerpcd and its rpcd_* helpers have a session
    // of their own: what they all carry is the appliance's configuration on their command line.
    const std::string config = "--configfile=" + inst.paths.config();
    inst.pid = -1; // reap() takes the zombie without reporting it
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        // Searched anew each round, because a process may have forked between the search and the
        // kill. Zombies show no arguments and so count as ended.
        std::vector<pid_t> left = processesWithArgument(config);
        if (left.empty())
            break;
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the samba processes of " + address + " do not end");
        for (pid_t pid : left)
            ::kill(pid, SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // An earlier restart time is dropped, and the new delay counts from the end of the last
    // process, not from the call.
    inst.restartAt.reset();
    if (restartAfter)
        inst.restartAt = std::chrono::steady_clock::now() + *restartAfter;
}

void SambaHost::startSmbd(const std::string &address, std::chrono::milliseconds timeout)
{
    {
        std::lock_guard lock(mutex_);
        auto it = instances_.find(address);
        if (it == instances_.end())
            throw std::runtime_error("no smbd serves " + address);
        Instance &inst = it->second;
        // Cancels a planned restart, as this start takes its place. An smbd that runs already is
        // kept and merely waited for.
        inst.restartAt.reset();
        if (inst.pid <= 0)
            inst.pid = spawnSmbd(inst);
    }
    // Outside the lock, which waitListening() takes itself.
    waitListening({address}, timeout);
}

std::optional<std::chrono::steady_clock::time_point> SambaHost::nextRestart()
{
    std::lock_guard lock(mutex_);
    // Stays empty when no restart is planned.
    std::optional<std::chrono::steady_clock::time_point> next;
    for (const auto &[address, inst] : instances_)
        if (inst.restartAt && (!next || *inst.restartAt < *next))
            next = inst.restartAt;
    return next;
}

void SambaHost::restartDue()
{
    std::lock_guard lock(mutex_);
    const auto now = std::chrono::steady_clock::now();
    for (auto &[address, inst] : instances_) {
        if (!inst.restartAt || *inst.restartAt > now)
            continue;
        // Cleared before the spawn, so a failed one is not tried again on every pass. If
        // startSmbd() was quicker, the pid is set and nothing is started.
        inst.restartAt.reset();
        if (inst.pid <= 0)
            inst.pid = spawnSmbd(inst);
    }
}

// An address without an instance is ignored here, whereas killSmbd() and startSmbd() throw.
void SambaHost::apply(const Appliance &a)
{
    std::lock_guard lock(mutex_);
    auto it = instances_.find(a.address);
    if (it == instances_.end())
        return;
    Instance &inst = it->second;
    // Folders and accounts are made before the configuration names them, and SIGHUP comes last so
    // that smbd reloads the finished files. With no smbd running, the next start reads them.
    syncShares(a, inst);
    writeConfig(a, inst);
    if (inst.pid > 0)
        ::kill(inst.pid, SIGHUP);
}

void SambaHost::reap()
{
    // Zombies are picked by pid from /proc rather than with waitpid(-1), which would also take
    // helpers that runHelper() is waiting for.
    std::vector<pid_t> reaped;
    {
        std::lock_guard helpers(helpersMutex_); // helpers are waited for by whoever started them
        for (const auto &[pid, state] : ownChildren())
            if (state == 'Z' && !helpers_.count(pid) && ::waitpid(pid, nullptr, WNOHANG) == pid)
                reaped.push_back(pid);
    }
    // Taken after helpersMutex_ is released. syncShares() runs helpers with mutex_ held, so taking
    // the two in the opposite order here could deadlock.
    std::lock_guard lock(mutex_);
    for (pid_t pid : reaped) {
        for (auto &[address, inst] : instances_) {
            // An smbd ended by killSmbd() or stop() has pid -1 by now, so it matches nothing and
            // goes unreported.
            if (inst.pid == pid) {
                std::cerr << "appliance-sim: smbd for " << address << " exited (see " << inst.paths.log() << ")\n";
                inst.pid = -1;
            }
        }
    }
}

void SambaHost::stop()
{
    {
        std::lock_guard lock(mutex_);
        for (auto &[address, inst] : instances_) {
            // The negative pid addresses the process group that spawnSmbd() made, and so smbd's
            // workers too.
            if (inst.pid > 0)
                ::kill(-inst.pid, SIGTERM);
            inst.pid = -1;
        }
    }
    // smbd's RPC helpers detach from it; as subreaper we hold them now.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Children get SIGTERM for five seconds, then SIGKILL for two more, after which the loop gives
    // up. The list is read again each round, because orphans keep arriving as their parents end.
    for (;;) {
        std::map<pid_t, char> children = ownChildren();
        auto now = std::chrono::steady_clock::now();
        if (children.empty() || now > deadline + std::chrono::seconds(2))
            break;
        bool late = now > deadline;
        for (const auto &[pid, state] : children) {
            // A zombie stays in the list until it is waited for, so without this the loop would
            // run to its time limit.
            if (state == 'Z')
                ::waitpid(pid, nullptr, WNOHANG);
            else
                ::kill(pid, late ? SIGKILL : SIGTERM);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Comes after the processes, which could otherwise still be writing into the folders being
    // removed.
    removeSharesDir();
}

} // namespace sim
