/*
 * Finds the command line in the text of a desktop entry file. It goes through the lines in order,
 * tracks whether the current group is the main one, and returns the first Exec value there with
 * its escapes resolved.
 */
#include "platform/desktop_entry.h"

#include <QList>

namespace nasdock {

namespace {

// Desktop entry string escapes: \s \n \t \r \\ (others are kept as they are).
QString UnescapeDesktopString(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        // Stepping past the escaped character keeps an escaped backslash followed by n from being
        // read as a line break.
        const QChar next = value[++i];
        switch (next.unicode()) {
        case 's': out += u' '; break;
        case 'n': out += u'\n'; break;
        case 't': out += u'\t'; break;
        case 'r': out += u'\r'; break;
        case '\\': out += u'\\'; break;
        default: out += c; out += next; break;
        }
    }
    return out;
}

} // namespace

QString ExecFromDesktopEntry(const QByteArray &entry)
{
    bool inMainGroup = false;
    const QList<QByteArray> lines = entry.split('\n');
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inMainGroup)
            continue;
        const qsizetype equals = line.indexOf(u'=');
        // The whole key must match, so TryExec or a key with a locale suffix is passed over.
        if (equals < 0 || QStringView(line).left(equals).trimmed() != QLatin1String("Exec"))
            continue;
        // Trimmed before unescaping, so a space written as \s at either end survives.
        return UnescapeDesktopString(QStringView(line).mid(equals + 1).trimmed());
    }
    return {};
}

} // namespace nasdock
