/*
 * Percent-codes only % and control characters, so a tab becomes %09, a literal % becomes %25, and
 * decoding gives the name back.
 */
#include "platform/profile_field.h"

#include <QByteArray>

namespace nasdock {

QString EscapeProfileField(const QString &name)
{
    QString escaped;
    for (QChar c : name) {
        if (c == u'%' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            escaped += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QChar(u'0')).toUpper();
        else
            escaped += c;
    }
    return escaped;
}

QString UnescapeProfileField(QStringView field)
{
    // Escaped codes lie below 0x80, so each decodes to one complete UTF-8 character.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(field.toUtf8()));
}

} // namespace nasdock
