#include "copy/resolve_shortcut.h"

#include <QList>
#include <QUrl>

namespace nasdock {

namespace {

// A value of a desktop entry with its escapes (\s \n \t \r \\) read.
QString Unescaped(const QString &value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i) != u'\\' || i + 1 == value.size()) {
            text += value.at(i);
            continue;
        }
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
    if (url.scheme() == u"file" && url.host().isEmpty() && !url.hasQuery() && !url.hasFragment())
        return url.toLocalFile();
    if (url.scheme() == u"smb")
        return address;
    return {};
}

} // namespace nasdock
