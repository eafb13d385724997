/*
 * Looks up and adds request headers, and checks the form of host names. AddHeadersIfNew asks
 * HasHeader before each addition, so headers already in the request keep their values.
 */
#include "platform/http_client.h"

namespace nasdock {

namespace {

QByteArray Trimmed(QByteArrayView text)
{
    return text.trimmed().toByteArray();
}

} // namespace

bool HttpRequest::HasHeader(QByteArrayView name) const
{
    for (const HttpHeader &header : headers) {
        if (header.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void HttpRequest::AddHeadersIfNew(QByteArrayView block)
{
    qsizetype start = 0;
    while (start < block.size()) {
        qsizetype end = block.indexOf(QByteArrayView("\r\n"), start);
        // The last line may lack its line end; start then lands past the block and the loop ends.
        if (end < 0)
            end = block.size();
        const QByteArrayView line = block.sliced(start, end - start);
        start = end + 2;
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = Trimmed(line.first(colon));
        // Names added from this block count as well, so the first of two equal names wins,
        // whatever their case.
        if (name.isEmpty() || HasHeader(name))
            continue;
        headers.push_back({name, Trimmed(line.sliced(colon + 1))});
    }
}

bool IsHostName(const QString &host)
{
    // Only the form is checked, nothing is looked up; a colon, slash or space is refused below.
    if (host.isEmpty() || host.size() > 253 || host.startsWith(u'.') || host.startsWith(u'-'))
        return false;
    for (QChar c : host) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-' ||
                        u == u'_' || u == u'.';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace nasdock
