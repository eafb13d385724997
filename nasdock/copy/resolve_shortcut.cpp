/*
 * Turns a dropped local path into what it points at, or into an empty text when no target is
 * found. ResolveShortcut asks for a symbolic link's target first and reads the path as a desktop
 * entry only when there is none; DesktopLinkTarget then parses the bytes without touching the file
 * system. A file that cannot be read or is too large gives the same empty result as one that is no
 * link.
 */
#include "copy/resolve_shortcut.h"

#include "platform/file_system.h"

#include <QList>
#include <QUrl>

namespace nasdock {

namespace {

// A desktop entry is a small text file: anything larger is not read as one.
constexpr qint64 kMaxLinkFileSize = 65536;

// A value of a desktop entry with its escapes (\s \n \t \r \\) read.
QString Unescaped(const QString &value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i) != u'\\' || i + 1 == value.size()) {
            text += value.at(i);
            continue;
        }
        // Taking both characters at once keeps an escaped backslash from starting another escape:
        // \\s gives a backslash and an s, not a backslash and a space.
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case u's': text += u' '; break;
        case u'n': text += u'\n'; break;
        case u't': text += u'\t'; break;
        case u'r': text += u'\r'; break;
        default: text += next; break;
        }
    }
    return text;
}

} // namespace

QString DesktopLinkTarget(const QByteArray &contents)
{
    bool inEntry = false;
    QString type;
    QString address;
    for (const QByteArray &rawLine : contents.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            inEntry = line == u"[Desktop Entry]";
            continue;
        }
        // The first = splits the line, so one inside the address stays in the value.
        const qsizetype equals = line.indexOf(u'=');
        if (!inEntry || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = Unescaped(line.mid(equals + 1).trimmed());
        if (key == u"Type")
            type = value;
        else if (key == u"URL")
            address = value;
    }
    if (type != u"Link" || address.isEmpty())
        return {};
    const QUrl url(address);
    if (!url.isValid())
        return {};
    // toLocalFile would drop a query or fragment and so name another file.
    if (url.scheme() == u"file" && url.host().isEmpty() && !url.hasQuery() && !url.hasFragment())
        return url.toLocalFile();
    if (url.scheme() == u"smb")
        return address;
    return {};
}

QString ResolveShortcut(FileSystem &files, const QString &path)
{
    if (!path.startsWith(u'/'))
        return {};
    if (const std::optional<QString> target = files.LinkTarget(path))
        return *target;
    if (!path.endsWith(u".desktop"))
        return {};
    FileKind kind = FileKind::Other;
    qint64 size = 0;
    if (files.Kind(path, &kind, &size) != win_error::kSuccess || kind != FileKind::File || size > kMaxLinkFileSize)
        return {};
    int error = 0;
    const std::unique_ptr<FileSystem::Reader> reader = files.OpenRead(path, &error);
    if (!reader)
        return {};
    // One byte above the limit tells a file that grew after its size was asked (filled reaches
    // 65537, refused) from one of exactly 65536.
    QByteArray contents(kMaxLinkFileSize + 1, Qt::Uninitialized);
    qint64 filled = 0;
    for (qint64 read = 1; read > 0 && filled < contents.size(); filled += read) {
        read = reader->Read(contents.data() + filled, contents.size() - filled, &error);
        if (read < 0)
            return {};
    }
    contents.truncate(filled);
    return filled > kMaxLinkFileSize ? QString() : DesktopLinkTarget(contents);
}

} // namespace nasdock
