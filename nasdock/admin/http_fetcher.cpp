/*
 * Fetches one page over HTTP into the reply file, following at most one redirect. Fetch clears the
 * old reply, builds a request and hands it to Send, which streams a 200 body to disk and turns a
 * reply it could not keep into status 0. On a redirect the location is parsed into host, port and
 * target, and a second request goes out with the time that is left. Fetch takes no lock itself, so
 * the caller must hold unitMutex until it has read the reply file.
 */
#include "admin/http_fetcher.h"

#include "records/secret_text.h"

#include <QElapsedTimer>
#include <QFile>

namespace nasdock {

namespace {

bool IsRedirect(int status)
{
    // Other 3xx codes are not followed; Fetch returns them as they are, and callers see a status
    // that is not 200.
    return status == 301 || status == 302 || status == 303;
}

bool SameHost(const QString &a, const QString &b)
{
    // Compares text only: a name and an address of the same machine count as different hosts, and
    // the redirect then goes without credentials.
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The credentials and the target (which may hold a share password) of a request that has been
// sent: overwritten where the request alone holds them (the target with its added "/"), only
// let go where the caller shares them, who wipes its own.
void WipeRequest(HttpRequest &request)
{
    WipeText(request.target);
    WipeText(request.user);
    WipeText(request.password);
}

} // namespace

std::optional<QByteArray> LocationOf(const QByteArray &rawHeaders)
{
    static constexpr QByteArrayView kLocation("Location: ");
    const qsizetype at = rawHeaders.indexOf(kLocation);
    if (at < 0)
        return std::nullopt;
    const qsizetype start = at + kLocation.size();
    qsizetype end = rawHeaders.indexOf("\r\n", start);
    // A last line without a line end runs to the end of the block.
    if (end < 0)
        end = rawHeaders.size();
    return rawHeaders.sliced(start, end - start);
}

std::optional<RedirectTarget> ParseRedirectUrl(QByteArrayView url)
{
    static constexpr QByteArrayView kScheme("http://");
    if (url.size() < kScheme.size() ||
        QByteArrayView(url.first(kScheme.size())).compare(kScheme, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const QByteArrayView rest = url.sliced(kScheme.size());
    qsizetype authorityEnd = rest.size();
    for (qsizetype i = 0; i < rest.size(); ++i) {
        if (rest[i] == '/' || rest[i] == '?' || rest[i] == '#') {
            authorityEnd = i;
            break;
        }
    }
    const QByteArrayView authority = rest.first(authorityEnd);
    QByteArray target = rest.sliced(authorityEnd).toByteArray();
    if (const qsizetype fragment = target.indexOf('#'); fragment >= 0)
        target.truncate(fragment);
    if (target.isEmpty() || target.startsWith('?'))
        target.prepend('/');
    if (authority.contains('@'))
        return std::nullopt;

    RedirectTarget result;
    QByteArrayView host = authority;
    if (const qsizetype colon = authority.lastIndexOf(':'); colon >= 0) {
        host = authority.first(colon);
        const QByteArrayView portText = authority.sliced(colon + 1);
        uint port = 0;
        for (char c : portText) {
            // Checking before the multiplication keeps port at 655359 or less, so a long run of
            // digits cannot overflow it.
            if (c < '0' || c > '9' || port > 65535)
                return std::nullopt;
            port = port * 10 + uint(c - '0');
        }
        // Catches what the loop lets through: "65536", whose last digit is added after the final
        // check, and an empty port as in "nas:", which leaves 0.
        if (port == 0 || port > 65535)
            return std::nullopt;
        result.port = quint16(port);
    }
    if (host.isEmpty())
        return std::nullopt;
    result.host = QString::fromLatin1(host);
    result.target = target;
    return result;
}

HttpFetcher::HttpFetcher(HttpClient &client, QString replyFilePath, FetchView &view, FetchTimeouts timeouts)
    : client_(client),
      replyFilePath_(std::move(replyFilePath)),
      view_(view),
      timeouts_(timeouts)
{
}

HttpRequest HttpFetcher::MakeRequest(const QString &agent, const QString &server, quint16 port, const QByteArray &path,
                                     const QByteArray &user, const QByteArray &password) const
{
    HttpRequest request;
    request.host = server;
    request.port = port;
    request.target = path.startsWith('/') ? path : '/' + path;
    request.agent = agent;
    request.user = user;
    request.password = password;
    request.connectTimeout = timeouts_.connect;
    request.noDataTimeout = timeouts_.noData;
    request.totalTimeout = timeouts_.total;
    request.headers.push_back({"Accept", kAcceptTypes});
    request.AddHeadersIfNew(kHeaderBlockA);
    return request;
}

HttpResponse HttpFetcher::Send(const HttpRequest &request)
{
    QFile file(replyFilePath_);
    qint64 written = 0;
    bool writeFailed = false;
    bool tooLarge = false;
    const HttpClient::WantBody wantBody = [&](int status) {
        // The body of any other status is refused before the file is touched.
        if (status != 200)
            return false;
        file.remove();
        // NewOnly makes the open fail if a file is still there, so the reply never goes into one
        // that could not be removed.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::NewOnly)) {
            writeFailed = true;
            return false;
        }
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return true;
    };
    const HttpClient::BodyPiece onPiece = [&](QByteArrayView data) {
        // Compared by subtraction: written never passes the limit, so the difference cannot go
        // negative. A body of exactly 1048576 bytes is kept; one more byte ends the fetch.
        if (data.size() > kMaxReplyBodyBytes - written) {
            tooLarge = true;
            return false;
        }
        while (!data.isEmpty()) {
            const QByteArrayView piece = data.first(std::min(data.size(), kReplyPieceBytes));
            // Flushed piece by piece so that a full disk shows here and stops the transfer. 5000
            // bytes go out as 1999, 1999 and 1002.
            if (file.write(piece.data(), piece.size()) != piece.size() || !file.flush()) {
                writeFailed = true;
                return false;
            }
            written += piece.size();
            data = data.sliced(piece.size());
        }
        return true;
    };
    HttpResponse response = client_.Get(request, wantBody, onPiece);
    if (file.isOpen()) {
        file.close();
        if (file.error() != QFileDevice::NoError)
            writeFailed = true;
    }
    // A reply that could not be kept whole fails the fetch, and so does an exchange that broke
    // off: what arrived of its body may end anywhere, right after a marker too.
    if (writeFailed || tooLarge)
        response.status = 0;
    // A 200 with an empty body keeps its status but leaves no file.
    if (response.status != 200 || written == 0)
        file.remove();
    return response;
}

int HttpFetcher::Fetch(const QString &agent, const QString &server, quint16 port, const QByteArray &path,
                       const QByteArray &user, const QByteArray &password)
{
    view_.BeginWaitCursor();
    view_.SetBusyAnimation(true);
    // Without this a failed fetch would leave the previous reply to be scanned as if it were the
    // new one.
    QFile::remove(replyFilePath_);
    QElapsedTimer sinceStart;
    sinceStart.start();

    HttpRequest request = MakeRequest(agent, server, port, path, user, password);
    request.AddHeadersIfNew(kHeaderBlockB);
    HttpResponse response = Send(request);
    WipeRequest(request);
    int result = response.status;

    if (IsRedirect(result)) {
        // A redirect that cannot be followed, for want of a location, an absolute http URL or
        // time, ends as 0 and not as its 3xx status.
        result = 0;
        const std::optional<QByteArray> location = LocationOf(response.rawHeaders);
        const std::optional<RedirectTarget> target = location ? ParseRedirectUrl(*location) : std::nullopt;
        // The redirect has what is left of the fetch's time.
        const std::chrono::milliseconds left = timeouts_.total - std::chrono::milliseconds(sinceStart.elapsed());
        if (target && left.count() > 0) {
            // Credentials go to the host they were given for, on whatever port, and nowhere else.
            const bool keepCredentials = SameHost(target->host, server);
            HttpRequest redirected =
                MakeRequest(agent, target->host, target->port, target->target, keepCredentials ? user : QByteArray(),
                            keepCredentials ? password : QByteArray());
            // Replaces the full total set by MakeRequest: with 60000 ms in all and 45000 used, the
            // second request gets 15000.
            redirected.totalTimeout = left;
            // This status is final: a second redirect is returned to the caller, not followed.
            result = Send(redirected).status;
            WipeRequest(redirected);
        }
    }

    view_.SetBusyAnimation(false);
    view_.EndWaitCursor();
    return result;
}

} // namespace nasdock
