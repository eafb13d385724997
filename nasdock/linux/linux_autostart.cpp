/*
 * Keeps one desktop entry in the user's autostart folder: the constructor settles its path once,
 * Write builds the text around ExecValue's doubly escaped command and replaces the file, and
 * Remove deletes it.
 */
#include "linux/linux_autostart.h"

#include "linux/letter_table_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace nasdock {

LinuxAutostart::LinuxAutostart(const QString &programPath, const QString &configHome) : programPath_(programPath)
{
    const QString home =
        configHome.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) : configHome;
    // Without a configuration folder entryPath_ stays empty, and Write and Remove then do nothing.
    if (!home.isEmpty())
        entryPath_ = QDir(home).filePath(QStringLiteral("autostart/KX Corvantis Quorvale.desktop"));
}

QString LinuxAutostart::ExecValue(const QString &programPath)
{
    // Inside a quoted Exec argument '"', '`', '$' and '\' take a backslash.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : programPath) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted += QStringLiteral("\" -s");
    // '%' starts a field code anywhere in Exec.
    quoted.replace(u'%', QStringLiteral("%%"));

    // The string escapes of the desktop file come on top of the Exec quoting.
    QString value;
    // Has to come last, since it also doubles the backslashes added above: /opt/a$b is first
    // quoted as /opt/a\$b and stands in the file as /opt/a\\$b. A % has become %% by then.
    for (const QChar c : quoted) {
        switch (c.unicode()) {
        case '\\': value += QStringLiteral("\\\\"); break;
        case '\n': value += QStringLiteral("\\n"); break;
        case '\t': value += QStringLiteral("\\t"); break;
        case '\r': value += QStringLiteral("\\r"); break;
        default: value += c;
        }
    }
    return value;
}

void LinuxAutostart::Write()
{
    if (entryPath_.isEmpty())
        return;
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Corvantis Quorvale\n"
                                         "Exec=%1\n")
                              .arg(ExecValue(programPath_));
    // The result is dropped: after a failed write an earlier entry stays in place.
    WriteFileAtomically(entryPath_, entry.toUtf8(), FileAccess::AsUsual);
}

void LinuxAutostart::Remove()
{
    if (!entryPath_.isEmpty())
        QFile::remove(entryPath_);
}

} // namespace nasdock
