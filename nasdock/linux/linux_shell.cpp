#include "linux/linux_shell.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

// Qt's "signals" keyword would clash with a member of that name in the GIO headers.
#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#pragma pop_macro("signals")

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
    void operator()(GDesktopAppInfo *info) const { g_object_unref(info); }
};
using AppInfo = std::unique_ptr<GDesktopAppInfo, AppInfoFree>;

// The entry as GIO reads it: nothing for a file that is no valid application entry (no Exec,
// TryExec not found, hidden).
AppInfo LoadDesktopEntry(const QString &path)
{
    return AppInfo(g_desktop_app_info_new_from_filename(QFile::encodeName(path).constData()));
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
    g_app_info_launch_uris(G_APP_INFO(info.get()), uris, nullptr, &error);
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
    const char *executable = g_app_info_get_executable(G_APP_INFO(info.get()));
    return executable && IsProgramRunnable(QFile::decodeName(executable));
}

} // namespace nasdock
