/*
 * Starts the CD's programs and opens its documents through GIO, and keeps a second menu from
 * running beside the first. Run and View check the file first and report the result as a
 * LaunchOutcome, without showing messages themselves. TakeMenuLock is independent of them and is
 * called once, before the window is made.
 */
#include "linux/desktop_opener.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gio/gio.h>
#include <sys/file.h>

#include <fcntl.h>
#include <unistd.h>

namespace discmenu {

namespace {

// Drops one reference, so it fits GObject types only, not memory that needs g_free.
template <typename T> struct GFree {
    void operator()(T *p) const { g_object_unref(p); }
};

} // namespace

LaunchOutcome DesktopOpener::Run(const QString &absolutePath)
{
    const QFileInfo file(absolutePath);
    if (!file.isFile() || !file.isExecutable())
        return LaunchOutcome::Failed;
    // The path is passed as the program itself with an empty argument list, so blanks in it need
    // no quoting.
    return QProcess::startDetached(file.absoluteFilePath(), {}, file.absolutePath()) ? LaunchOutcome::Started
                                                                                     : LaunchOutcome::Failed;
}

LaunchOutcome DesktopOpener::View(const QString &absolutePath)
{
    const QFileInfo file(absolutePath);
    if (!file.isFile())
        return LaunchOutcome::Failed;
    // The type by the name alone: the contents of a file on the disc cannot make a document a
    // program, nor the execute bit.
    const QByteArray path = QFile::encodeName(file.absoluteFilePath());
    std::unique_ptr<GFile, GFree<GFile>> gfile(g_file_new_for_path(path.constData()));
    std::unique_ptr<GFileInfo, GFree<GFileInfo>> info(g_file_query_info(
        gfile.get(), G_FILE_ATTRIBUTE_STANDARD_FAST_CONTENT_TYPE, G_FILE_QUERY_INFO_NONE, nullptr, nullptr));
    const char *type =
        info ? g_file_info_get_attribute_string(info.get(), G_FILE_ATTRIBUTE_STANDARD_FAST_CONTENT_TYPE) : nullptr;
    // The string belongs to info, which therefore has to outlive the lookup below. A failed query
    // also ends here.
    if (!type)
        return LaunchOutcome::Failed;
    std::unique_ptr<GAppInfo, GFree<GAppInfo>> app(g_app_info_get_default_for_type(type, FALSE));
    if (!app)
        return LaunchOutcome::NoHandler;
    // A one-element list on the stack that borrows gfile; the launch does not take it over, so it
    // must not be freed.
    GList files{gfile.get(), nullptr, nullptr};
    return g_app_info_launch(app.get(), &files, nullptr, nullptr) ? LaunchOutcome::Started : LaunchOutcome::Failed;
}

bool TakeMenuLock()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return true; // nowhere to keep a lock: let the menu run
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/discmenu-DERurOdo.lock"));
    // O_CLOEXEC keeps the descriptor out of started programs, which would otherwise hold the lock
    // after the menu has ended.
    const int fd = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // Failing to open the file does not stop the menu; only a lock held elsewhere does.
    if (fd < 0)
        return true;
    // Held, open, until the process ends.
    return flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

} // namespace discmenu
