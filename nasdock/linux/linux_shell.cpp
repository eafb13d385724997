#include "linux/linux_shell.h"

#include "platform/desktop_entry.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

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

} // namespace

void LinuxShell::OpenUrl(const QString &url)
{
    QProcess::startDetached(QStringLiteral("xdg-open"), {url});
}

void LinuxShell::Run(const QString &program, const QStringList &arguments)
{
    QProcess::startDetached(program, arguments);
}

QString LinuxShell::DefaultBrowserExec()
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
    QFile entry(LocateDesktopEntry(desktopId));
    if (entry.fileName().isEmpty() || !entry.open(QIODevice::ReadOnly))
        return {};
    return ExecFromDesktopEntry(entry.read(1 << 20));
}

bool LinuxShell::IsRunnable(const QString &program)
{
    if (program.contains(u'/')) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

} // namespace nasdock
