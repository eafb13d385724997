/*
 * Keeps links to addresses as small desktop entry files in one folder. Creating, removing and
 * checking a link all derive its path from the name, so no other record is needed and the same
 * name must be used each time. Names that differ only in replaced characters share a path: "a/b"
 * and "a_b" both give a_b.desktop.
 */
#include "linux/linux_shortcuts.h"

#include "linux/letter_table_store.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace nasdock {

namespace {

// A value of a desktop entry: backslash, line breaks, tabs escaped.
QString EscapeValue(const QString &value)
{
    // A raw line break would end the value and let the rest of the name be read as another key.
    // Control characters without a case here are dropped.
    QString escaped;
    for (QChar c : value) {
        switch (c.unicode()) {
        case u'\\': escaped += QStringLiteral("\\\\"); break;
        case u'\n': escaped += QStringLiteral("\\n"); break;
        case u'\r': escaped += QStringLiteral("\\r"); break;
        case u'\t': escaped += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() >= 0x20 && c.unicode() != 0x7f)
                escaped += c;
        }
    }
    return escaped;
}

} // namespace

LinuxShortcuts::LinuxShortcuts(QString desktopFolder) : desktopFolder_(std::move(desktopFolder))
{
    if (desktopFolder_.isEmpty()) {
        // Qt reads XDG_DESKTOP_DIR from $XDG_CONFIG_HOME/user-dirs.dirs and falls back to ~/Desktop.
        desktopFolder_ = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    }
}

QString LinuxShortcuts::SafeFileName(const QString &name)
{
    QString safe;
    for (QChar c : name)
        safe += (c == u'/' || c.unicode() < 0x20 || c.unicode() == 0x7f) ? QChar(u'_') : c;
    // An empty name becomes "_", which avoids a hidden file called just ".desktop".
    if (safe.isEmpty() || safe == u"." || safe == u"..")
        safe.prepend(u'_');
    return safe;
}

QString LinuxShortcuts::LinkPath(const QString &name) const
{
    return desktopFolder_ + u'/' + SafeFileName(name) + QStringLiteral(".desktop");
}

QByteArray LinuxShortcuts::LinkFile(const QString &name, const QUrl &target)
{
    QString text = QStringLiteral("[Desktop Entry]\nType=Link\n");
    text += QStringLiteral("Name=") + EscapeValue(name) + u'\n';
    // The encoded URL is plain ASCII, a space being %20, so Latin-1 loses nothing and no escaping
    // is needed.
    text += QStringLiteral("URL=") + QString::fromLatin1(target.toEncoded()) + u'\n';
    text += QStringLiteral("Icon=folder-remote\n");
    return text.toUtf8();
}

bool LinuxShortcuts::Create(const QString &name, const QUrl &target)
{
    // With an empty folder the path would start at the file system root.
    if (!target.isValid() || desktopFolder_.isEmpty())
        return false;
    return WriteFileAtomically(LinkPath(name), LinkFile(name, target), FileAccess::AsUsual);
}

bool LinuxShortcuts::Remove(const QString &name)
{
    QFile file(LinkPath(name));
    // A link that is already gone counts as removed.
    return !file.exists() || file.remove();
}

bool LinuxShortcuts::Exists(const QString &name)
{
    return QFile::exists(LinkPath(name));
}

} // namespace nasdock
