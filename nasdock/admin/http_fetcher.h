#pragma once

#include "platform/http_client.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <mutex>
#include <optional>

namespace nasdock {

// What a fetch shows on the main window while it runs.
class FetchView {
public:
    virtual ~FetchView() = default;
    virtual void SetBusyAnimation(bool on) = 0;
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
};

class NullFetchView final : public FetchView {
public:
    void SetBusyAnimation(bool) override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
};

// Request header blocks: A on every request, B on the first request only.
inline constexpr char kHeaderBlockA[] =
    "Accept: audio/x-aiff, audio/basic, audio/midi, audio/mpeg, audio/wav, image/jpeg, image/gif, image/jpg, "
    "image/png, image/mng, image/bmp, text/plain, text/html, text/htm\r\n";
inline constexpr char kHeaderBlockB[] =
    "Accept-Language: fr\r\nContent-Type: application/x-www-form-urlencoded\r\nUser-Agent: VadEvoZura/1.0\r\n";
// The accept-type list every request starts with.
inline constexpr char kAcceptTypes[] = "*.*";
// Largest piece of the body written to the reply file at once.
inline constexpr qsizetype kReplyPieceBytes = 1999;
// The largest reply body taken; the administration pages are a few KiB. A longer one fails the
// fetch.
inline constexpr qsizetype kMaxReplyBodyBytes = 1024 * 1024;

struct FetchTimeouts {
    std::chrono::milliseconds connect{30000};
    // A peer that accepts the connection and then sends nothing ends the fetch after this.
    std::chrono::milliseconds noData{30000};
    // The whole fetch, a redirect included, however slowly the bytes arrive.
    std::chrono::milliseconds total{60000};
};

// Where a redirect points: host, port (80 when none is given) and target.
struct RedirectTarget {
    QString host;
    quint16 port = 80;
    QByteArray target;
};

// The text after the first "Location: " (exact case) up to the end of its line; nothing when
// the block has no such header.
std::optional<QByteArray> LocationOf(const QByteArray &rawHeaders);
// An absolute http:// URL split into host, port and target; nothing for anything else
// (another scheme, user information, a bad port, an empty host).
std::optional<RedirectTarget> ParseRedirectUrl(QByteArrayView url);

// The only HTTP client of the administration: one GET, at most one redirect handled here,
// the body of a 200 reply left in the reply file.
class HttpFetcher {
public:
    HttpFetcher(HttpClient &client, QString replyFilePath, FetchView &view, FetchTimeouts timeouts = {});

    // The HTTP status of the final response, or 0 when there was no usable one (a body over
    // kMaxReplyBodyBytes, an exchange that broke off or ran over the total time, a reply file
    // that could not be written give 0 too). The reply file is deleted first; it exists
    // afterwards exactly when the result is 200 with a body, and then holds the whole body.
    // Credentials follow a redirect to the same host (any port) only.
    int Fetch(const QString &agent, const QString &server, quint16 port, const QByteArray &path, const QByteArray &user,
              const QByteArray &password);

    const QString &replyFilePath() const { return replyFilePath_; }

    // One fetch and the scans of its reply form a unit: hold this lock across both.
    std::mutex &unitMutex() { return unitMutex_; }

private:
    HttpRequest MakeRequest(const QString &agent, const QString &server, quint16 port, const QByteArray &path,
                            const QByteArray &user, const QByteArray &password) const;
    HttpResponse Send(const HttpRequest &request);

    HttpClient &client_;
    QString replyFilePath_;
    FetchView &view_;
    FetchTimeouts timeouts_;
    std::mutex unitMutex_;
};

} // namespace nasdock
