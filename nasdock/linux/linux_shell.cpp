#include "linux/linux_shell.h"

#include "linux/gio_library.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

namespace nasdock {

namespace {

// A desktop id "vendor-app.desktop" may live as vendor/app.desktop; try both.
QString LocateDesktopEntry(const QString &desktopId)
{
    QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopId);
    if (path.isEmpty() && desktopId.contains(u'-')) {
        QString nested = desktopId;
        nested[nested.indexOf(u'-')] = u'/';
        path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, nested);
    }
    return path;
}

bool IsDesktopEntry(const QString &program)
{
    return program.endsWith(QLatin1String(".desktop")) && program.contains(u'/');
}

struct AppInfoFree {
    void operator()(GDesktopAppInfo *info) const { Gio()->object_unref(info); }
};
using AppInfo = std::unique_ptr<GDesktopAppInfo, AppInfoFree>;

// The entry as GIO reads it: nothing for a file that is no valid application entry (no Exec,
// TryExec not found, hidden), or GIO cannot be loaded.
AppInfo LoadDesktopEntry(const QString &path)
{
    const GioFunctions *gio = Gio();
    return AppInfo(gio ? gio->desktop_app_info_new_from_filename(QFile::encodeName(path).constData()) : nullptr);
}

bool IsProgramRunnable(const QString &program)
{
    if (program.contains(u'/')) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

} // namespace

void LinuxShell::OpenUrl(const QString &url)
{
    // A server's or share's smb:// address goes straight to the file manager (the desktop's
    // program for folders), which mounts it and shows its folders: xdg-open hands it to the
    // default handler of the address, and GNOME's (gio open) has none for a location not yet
    // mounted ("The specified location is not mounted").
    if (url.startsWith(QLatin1String("smb://"), Qt::CaseInsensitive)) {
        if (const GioFunctions *gio = Gio()) {
            if (GAppInfo *folders = gio->app_info_get_default_for_type("inode/directory", FALSE)) {
                const QByteArray address = url.toUtf8();
                GList uris{const_cast<char *>(address.constData()), nullptr, nullptr};
                GError *error = nullptr;
                const bool launched = gio->app_info_launch_uris(folders, &uris, nullptr, &error);
                if (error)
                    g_error_free(error);
                gio->object_unref(folders);
                if (launched)
                    return;
            }
        }
    }
    QProcess::startDetached(QStringLiteral("xdg-open"), {url});
}

void LinuxShell::Run(const QString &program, const QStringList &arguments)
{
    if (!IsDesktopEntry(program)) {
        QProcess::startDetached(program, arguments);
        return;
    }
    const AppInfo info = LoadDesktopEntry(program);
    if (!info)
        return;
    GList *uris = nullptr;
    for (const QString &argument : arguments)
        uris = g_list_append(uris, g_strdup(argument.toUtf8().constData()));
    GError *error = nullptr;
    Gio()->app_info_launch_uris(reinterpret_cast<GAppInfo *>(info.get()), uris, nullptr, &error);
    if (error)
        g_error_free(error);
    g_list_free_full(uris, g_free);
}

QString LinuxShell::DefaultBrowserEntry()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-settings")).isEmpty())
        return {};
    QProcess settings;
    settings.start(QStringLiteral("xdg-settings"), {QStringLiteral("get"), QStringLiteral("default-web-browser")});
    if (!settings.waitForFinished(3000)) {
        settings.kill();
        settings.waitForFinished();
        return {};
    }
    if (settings.exitStatus() != QProcess::NormalExit || settings.exitCode() != 0)
        return {};
    const QString desktopId = QString::fromUtf8(settings.readAllStandardOutput()).trimmed();
    if (desktopId.isEmpty() || desktopId.contains(u'/'))
        return {};
    return LocateDesktopEntry(desktopId);
}

bool LinuxShell::IsRunnable(const QString &program)
{
    if (!IsDesktopEntry(program))
        return IsProgramRunnable(program);
    const AppInfo info = LoadDesktopEntry(program);
    if (!info)
        return false;
    const char *executable = Gio()->app_info_get_executable(reinterpret_cast<GAppInfo *>(info.get()));
    return executable && IsProgramRunnable(QFile::decodeName(executable));
}

} // namespace nasdock
