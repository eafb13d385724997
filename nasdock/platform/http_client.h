#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

namespace nasdock {

// One header line of a request: name and value, without the line break.
struct HttpHeader {
    QByteArray name;
    QByteArray value;

    bool operator==(const HttpHeader &) const = default;
};

// One GET request as the HTTP layer sends it: HTTP/1.0, no body, redirects never followed,
// straight to the host (never through a proxy the environment names).
struct HttpRequest {
    QString host; // dotted address or host name
    quint16 port = 80;
    QByteArray target; // path and query, already encoded, starting with "/"
    QString agent;     // User-Agent when the headers carry none
    std::vector<HttpHeader> headers;
    // Basic authentication; neither is sent when both are empty.
    QByteArray user;
    QByteArray password;
    std::chrono::milliseconds connectTimeout{30000};
    // The exchange ends when no byte arrives for this long once connected.
    std::chrono::milliseconds noDataTimeout{30000};
    // The whole exchange, connecting included, ends after this however the bytes arrive.
    std::chrono::milliseconds totalTimeout{60000};

    // Adds each "Name: value" line of block (lines end in CR LF) unless the request already
    // carries a header of that name (compared without regard to case).
    void AddHeadersIfNew(QByteArrayView block);
    bool HasHeader(QByteArrayView name) const;
};

// Whether a text may stand as the host of a URL as it is: letters, digits, "-", "_" and ".", not
// starting with "." or "-", at most 253 characters (a dotted address passes too).
bool IsHostName(const QString &host);

// The most header bytes an exchange takes, status lines, blank lines and interim responses
// counted; a peer that sends more fails the exchange (status 0).
inline constexpr qsizetype kMaxResponseHeaderBytes = 64 * 1024;

struct HttpResponse {
    int status = 0;        // 0: no usable response (transport failure)
    QByteArray rawHeaders; // the response header block, lines ending in CR LF
};

// The platform's HTTP client.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Called once the response headers are in: whether the body is wanted.
    using WantBody = std::function<bool(int status)>;
    // Called for each piece of the body in order; false stops the transfer.
    using BodyPiece = std::function<bool(QByteArrayView piece)>;

    // Sends the request and blocks until the exchange is over. A body that is not wanted is
    // not read; the status is still returned. A transport failure at any point gives status 0.
    virtual HttpResponse Get(const HttpRequest &request, const WantBody &wantBody, const BodyPiece &onPiece) = 0;
};

} // namespace nasdock
