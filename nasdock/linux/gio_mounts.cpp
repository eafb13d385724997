#include "linux/gio_mounts.h"

#include "platform/smb_url.h"
#include "records/windows_errors.h"

#include <QUrl>

#include "linux/gio_library.h"

#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

namespace nasdock {

namespace {

template <typename T> struct GObjectPtr {
    T *p = nullptr;
    GObjectPtr() = default;
    explicit GObjectPtr(T *object) : p(object) {}
    ~GObjectPtr()
    {
        if (p)
            Gio()->object_unref(p);
    }
    GObjectPtr(const GObjectPtr &) = delete;
    GObjectPtr &operator=(const GObjectPtr &) = delete;
    T *get() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

// A private main context for one blocking GIO call: pushed as this thread's default while the
// call runs, iterated until the call ends or the time is up (then the call is cancelled).
//
// GVfs keeps talking to the process that made a mount (its mount operation, exported on the
// context that was the thread's default at the time) until the mount ends, so the context and
// the mount operations live as long as the process, and one call runs at a time.
std::mutex &GioMutex()
{
    static std::mutex mutex;
    return mutex;
}

GMainContext *GioContext()
{
    static GMainContext *context = g_main_context_new();
    return context;
}

class PrivateLoop {
public:
    PrivateLoop() : PrivateLoop(std::unique_lock(GioMutex())) {}
    // Only when no other call runs: owns() says whether it does.
    explicit PrivateLoop(std::try_to_lock_t) : PrivateLoop(std::unique_lock(GioMutex(), std::try_to_lock)) {}
    ~PrivateLoop()
    {
        if (owns())
            g_main_context_pop_thread_default(context_);
    }
    bool owns() const { return lock_.owns_lock(); }
    PrivateLoop(const PrivateLoop &) = delete;
    PrivateLoop &operator=(const PrivateLoop &) = delete;

    // Runs until *done; cancels the operation when the time runs out, then waits for its end.
    void Run(const bool &done, GCancellable *cancellable, int timeoutSeconds)
    {
        const GioFunctions &gio = *Gio();
        const gint64 deadline = g_get_monotonic_time() + gint64(timeoutSeconds) * G_USEC_PER_SEC;
        while (!done) {
            if (g_get_monotonic_time() >= deadline && !gio.cancellable_is_cancelled(cancellable))
                gio.cancellable_cancel(cancellable);
            // Wake at least every 100 ms to look at the clock.
            GSource *tick = g_timeout_source_new(100);
            g_source_set_callback(
                tick, [](gpointer) -> gboolean { return G_SOURCE_REMOVE; }, nullptr, nullptr);
            g_source_attach(tick, context_);
            g_main_context_iteration(context_, TRUE);
            g_source_destroy(tick);
            g_source_unref(tick);
        }
    }

private:
    explicit PrivateLoop(std::unique_lock<std::mutex> lock) : lock_(std::move(lock)), context_(GioContext())
    {
        if (!owns())
            return;
        g_main_context_push_thread_default(context_);
        // Signals GVfs sent meanwhile (mounts that ended elsewhere) update its view first.
        while (g_main_context_iteration(context_, FALSE)) {}
    }

    std::unique_lock<std::mutex> lock_;
    GMainContext *context_;
};

// What the last look-ups saw of each share, for the look-ups made while a mount or an unmount
// holds GIO (up to kMountTimeoutSeconds): they answer from here instead of waiting.
struct SeenMount {
    QString localPath;
    QByteArray rootUri;
};
std::mutex &SeenMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::map<QByteArray, std::optional<SeenMount>> &SeenMounts()
{
    static std::map<QByteArray, std::optional<SeenMount>> seen;
    return seen;
}

struct MountCall {
    bool done = false;
    GError *error = nullptr;
    // The password answer: empty user for anonymous (guest).
    QByteArray user;
    QByteArray password;
    bool withPassword = false;
    int asked = 0;
    bool refused = false; // the password request was answered with "abort"
};

void OnAskPassword(GMountOperation *operation, gchar *, gchar *, gchar *, GAskPasswordFlags flags, gpointer data)
{
    auto *call = static_cast<MountCall *>(data);
    const GioFunctions &gio = *Gio();
    // A second request means the first answer was refused: stop rather than ask forever.
    if (++call->asked > 1) {
        call->refused = true;
        gio.mount_operation_reply(operation, G_MOUNT_OPERATION_ABORTED);
        return;
    }
    if (!call->withPassword) {
        if (!(flags & G_ASK_PASSWORD_ANONYMOUS_SUPPORTED)) {
            call->refused = true;
            gio.mount_operation_reply(operation, G_MOUNT_OPERATION_ABORTED);
            return;
        }
        gio.mount_operation_set_anonymous(operation, TRUE);
    } else {
        gio.mount_operation_set_anonymous(operation, FALSE);
        gio.mount_operation_set_username(operation, call->user.constData());
        gio.mount_operation_set_password(operation, call->password.constData());
        if (flags & G_ASK_PASSWORD_NEED_DOMAIN)
            gio.mount_operation_set_domain(operation, "WORKGROUP");
    }
    gio.mount_operation_set_password_save(operation, G_PASSWORD_SAVE_NEVER);
    gio.mount_operation_reply(operation, G_MOUNT_OPERATION_HANDLED);
}

int ErrorFromGio(const GError *error, bool refused)
{
    if (!error)
        return win_error::kSuccess;
    if (refused)
        return win_error::kInvalidPassword;
    if (error->domain != Gio()->io_error_quark())
        return win_error::kExtendedError;
    switch (error->code) {
    case G_IO_ERROR_ALREADY_MOUNTED: return win_error::kSuccess;
    case G_IO_ERROR_PERMISSION_DENIED:
    case G_IO_ERROR_FAILED_HANDLED: return win_error::kInvalidPassword;
    case G_IO_ERROR_NOT_FOUND: return win_error::kBadNetName;
    case G_IO_ERROR_HOST_NOT_FOUND:
    case G_IO_ERROR_HOST_UNREACHABLE:
    case G_IO_ERROR_NETWORK_UNREACHABLE:
    case G_IO_ERROR_CONNECTION_REFUSED:
    case G_IO_ERROR_TIMED_OUT:
    case G_IO_ERROR_CANCELLED: return win_error::kBadNetPath;
    case G_IO_ERROR_BUSY: return win_error::kOpenFiles;
    case G_IO_ERROR_NOT_SUPPORTED:
    case G_IO_ERROR_NOT_MOUNTED: return win_error::kNoNetwork;
    default: return win_error::kExtendedError;
    }
}

// What names one share, whatever the case of its letters and a trailing slash: the share's URI
// as a mount's root and the calls give it.
QString MountKey(const QByteArray &uri)
{
    const QUrl url = QUrl::fromEncoded(uri);
    QString path = url.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    return (url.scheme() + QStringLiteral("://") + url.host() + path).toLower();
}

// The GVfs mount of a share URI, from the volume monitor's list (kept current by the mount
// tracker's signals, which the private context receives), not from the per-file look-up, whose
// cache would still hold a mount that ended in another program.
GMount *FindMount(const QByteArray &uri)
{
    const GioFunctions &gio = *Gio();
    static GVolumeMonitor *monitor = gio.volume_monitor_get();
    const QString wanted = MountKey(uri);
    GMount *found = nullptr;
    GList *mounts = gio.volume_monitor_get_mounts(monitor);
    for (GList *item = mounts; item; item = item->next) {
        auto *mount = static_cast<GMount *>(item->data);
        GObjectPtr<GFile> root(gio.mount_get_root(mount));
        gchar *text = gio.file_get_uri(root.get());
        const QString rootKey = MountKey(QByteArray(text));
        g_free(text);
        if (!found && rootKey == wanted)
            found = static_cast<GMount *>(gio.object_ref(mount));
    }
    g_list_free_full(mounts, gio.object_unref);
    return found;
}

// GVfs's local folder of a new mount (its FUSE view) appears a moment after the mount itself:
// the caller gets the mount once that folder answers, so a file written to it straight away
// lands. Bounded, as a FUSE view that never comes leaves the mount usable by its URI.
void WaitForLocalFolder(const QByteArray &uri)
{
    constexpr auto kLimit = std::chrono::seconds(3);
    constexpr auto kStep = std::chrono::milliseconds(20);
    QByteArray path;
    if (GObjectPtr<GMount> mount(FindMount(uri)); mount) {
        GObjectPtr<GFile> root(Gio()->mount_get_root(mount.get()));
        gchar *text = Gio()->file_get_path(root.get());
        path = QByteArray(text);
        g_free(text);
    }
    if (path.isEmpty())
        return;
    const auto deadline = std::chrono::steady_clock::now() + kLimit;
    struct stat status {};
    while (::stat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        if (std::chrono::steady_clock::now() >= deadline)
            return;
        std::this_thread::sleep_for(kStep);
    }
}

// The mount operation of each share this process mounted, by its MountKey: GVfs
// may call back on it while the mount lives, so it is kept until the share is unmounted or mounted
// afresh (the old mount has ended then), never longer. Guarded by GioMutex.
std::map<QString, GMountOperation *> &KeptOperations()
{
    static std::map<QString, GMountOperation *> operations;
    return operations;
}

// Keeps a reference on OPERATION for the mount of URI, letting go of the one kept before.
void KeepOperation(const QByteArray &uri, GMountOperation *operation)
{
    GMountOperation *&kept = KeptOperations()[MountKey(uri)];
    if (kept)
        Gio()->object_unref(kept);
    kept = static_cast<GMountOperation *>(Gio()->object_ref(operation));
}

void ForgetOperation(const QByteArray &uri)
{
    const auto kept = KeptOperations().find(MountKey(uri));
    if (kept == KeptOperations().end())
        return;
    Gio()->object_unref(kept->second);
    KeptOperations().erase(kept);
}

} // namespace

// Mounts smb://server/share through GVfs; anonymous without a password, else the share's name
// as user name with the password.
int MountShare(const QByteArray &uri, const QString &shareName, const std::optional<SecretText> &password)
{
    if (!Gio())
        return win_error::kDllNotFound;
    const GioFunctions &gio = *Gio();
    PrivateLoop loop;
    GObjectPtr<GFile> file(gio.file_new_for_uri(uri.constData()));
    GObjectPtr<GMountOperation> operation(gio.mount_operation_new());
    GObjectPtr<GCancellable> cancellable(gio.cancellable_new());
    MountCall call;
    call.withPassword = password.has_value();
    if (password) {
        call.user = shareName.toUtf8();
        call.password = password->View().toUtf8();
    }
    gio.signal_connect_data(operation.get(), "ask-password", G_CALLBACK(OnAskPassword), &call, nullptr,
                            GConnectFlags(0));
    gio.file_mount_enclosing_volume(
        file.get(), G_MOUNT_MOUNT_NONE, operation.get(), cancellable.get(),
        [](GObject *source, GAsyncResult *result, gpointer data) {
            auto *c = static_cast<MountCall *>(data);
            Gio()->file_mount_enclosing_volume_finish(reinterpret_cast<GFile *>(source), result, &c->error);
            c->done = true;
        },
        &call);
    loop.Run(call.done, cancellable.get(), kMountTimeoutSeconds);
    gio.signal_handlers_disconnect_matched(operation.get(), G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, &call);
    // The password leaves memory with the call, and the operation's own copy is overwritten
    // before the operation lets it go; a new mount keeps its operation for the mount's life (one
    // that was there already keeps the operation that made it).
    WipeText(call.password);
    if (const char *kept = gio.mount_operation_get_password(operation.get()))
        explicit_bzero(const_cast<char *>(kept), std::strlen(kept));
    gio.mount_operation_set_password(operation.get(), "");
    if (call.done && !call.error)
        KeepOperation(uri, operation.get());
    const int result = ErrorFromGio(call.error, call.refused);
    if (call.error)
        g_error_free(call.error);
    if (result == win_error::kSuccess)
        WaitForLocalFolder(uri);
    return result;
}

int UnmountShare(const QByteArray &uri, bool force)
{
    if (!Gio())
        return win_error::kDllNotFound;
    const GioFunctions &gio = *Gio();
    PrivateLoop loop;
    GObjectPtr<GMount> mount(FindMount(uri));
    if (!mount) {
        ForgetOperation(uri); // the mount ended elsewhere
        return win_error::kSuccess;
    }
    GObjectPtr<GCancellable> cancellable(gio.cancellable_new());
    MountCall call;
    gio.mount_unmount_with_operation(
        mount.get(), force ? G_MOUNT_UNMOUNT_FORCE : G_MOUNT_UNMOUNT_NONE, nullptr, cancellable.get(),
        [](GObject *source, GAsyncResult *result, gpointer data) {
            auto *c = static_cast<MountCall *>(data);
            Gio()->mount_unmount_with_operation_finish(reinterpret_cast<GMount *>(source), result, &c->error);
            c->done = true;
        },
        &call);
    loop.Run(call.done, cancellable.get(), kMountTimeoutSeconds);
    const int result = ErrorFromGio(call.error, false);
    if (call.error)
        g_error_free(call.error);
    if (result == win_error::kSuccess)
        ForgetOperation(uri);
    return result;
}

bool IsShareMounted(const QString &uncPath, QString *localPath, QByteArray *rootUri)
{
    const QByteArray uri = SmbUrl(uncPath);
    if (uri.isEmpty() || UncPathParts(uncPath).size() != 2 || !Gio())
        return false;
    const QByteArray key = uri.toLower();
    std::optional<SeenMount> seen;
    PrivateLoop loop(std::try_to_lock);
    if (loop.owns()) {
        const GioFunctions &gio = *Gio();
        if (GObjectPtr<GMount> mount(FindMount(uri)); mount) {
            GObjectPtr<GFile> root(gio.mount_get_root(mount.get()));
            seen.emplace();
            gchar *path = gio.file_get_path(root.get());
            seen->localPath = path ? QString::fromLocal8Bit(path) : QString();
            g_free(path);
            gchar *text = gio.file_get_uri(root.get());
            seen->rootUri = QByteArray(text);
            g_free(text);
        }
        std::lock_guard lock(SeenMutex());
        SeenMounts()[key] = seen;
    } else {
        // A mount or unmount runs: the state before it.
        std::lock_guard lock(SeenMutex());
        if (const auto found = SeenMounts().find(key); found != SeenMounts().end())
            seen = found->second;
    }
    if (!seen)
        return false;
    if (localPath)
        *localPath = seen->localPath;
    if (rootUri)
        *rootUri = seen->rootUri;
    return true;
}

} // namespace nasdock
