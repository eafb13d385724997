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
        if (end < 0)
            end = block.size();
        const QByteArrayView line = block.sliced(start, end - start);
        start = end + 2;
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = Trimmed(line.first(colon));
        if (name.isEmpty() || HasHeader(name))
            continue;
        headers.push_back({name, Trimmed(line.sliced(colon + 1))});
    }
}

} // namespace nasdock
