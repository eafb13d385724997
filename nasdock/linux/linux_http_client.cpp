#include "linux/linux_http_client.h"

#include "linux/shared_library.h"
#include "records/secret_text.h"

#include <curl/curl.h>

#include <QElapsedTimer>

#include <memory>

namespace nasdock {

namespace {

// The functions of libcurl the client calls, by their names without "curl_". The library is
// loaded at the first request, not linked: a start that sends none does not map it.
#define NASDOCK_CURL_FUNCTIONS(F)                                                                                      \
    F(global_init)                                                                                                     \
    F(easy_init)                                                                                                       \
    F(easy_setopt)                                                                                                     \
    F(easy_getinfo)                                                                                                    \
    F(easy_perform)                                                                                                    \
    F(easy_cleanup)                                                                                                    \
    F(slist_append)                                                                                                    \
    F(slist_free_all)

struct CurlFunctions {
#define NASDOCK_CURL_POINTER(name) decltype(&curl_##name) name;
    NASDOCK_CURL_FUNCTIONS(NASDOCK_CURL_POINTER)
#undef NASDOCK_CURL_POINTER
};

void ResolveCurl(SharedLibrary &library, CurlFunctions &functions)
{
#define NASDOCK_CURL_RESOLVE(name) library.Resolve(functions.name, "curl_" #name);
    NASDOCK_CURL_FUNCTIONS(NASDOCK_CURL_RESOLVE)
#undef NASDOCK_CURL_RESOLVE
}

// libcurl, loaded and set up at the first call; null when it cannot be loaded.
const CurlFunctions *Curl()
{
    static LazyLibrary<CurlFunctions> library("libcurl.so.4", ResolveCurl);
    static const CurlFunctions *const functions = [] {
        const CurlFunctions *loaded = library.Get();
        if (loaded)
            loaded->global_init(CURL_GLOBAL_DEFAULT);
        return loaded;
    }();
    return functions;
}

struct Transfer {
    const HttpClient::WantBody *wantBody = nullptr;
    const HttpClient::BodyPiece *onPiece = nullptr;
    CURL *curl = nullptr;
    QByteArray rawHeaders;
    qsizetype headerBytes = 0; // every header line of the exchange, interim responses too
    bool headersTooLarge = false;
    bool headersDone = false;
    bool bodyWanted = false;
    bool stoppedByCaller = false;
    bool timedOut = false;
    long status = 0;
    std::chrono::milliseconds noDataTimeout{0};
    QElapsedTimer sinceData;
    curl_off_t lastDown = 0;
    curl_off_t lastUp = 0;
};

// Header lines arrive one at a time; the blank line ends the block.
size_t OnHeader(char *data, size_t size, size_t count, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    const size_t bytes = size * count;
    t->sinceData.restart();
    if (bytes > size_t(kMaxResponseHeaderBytes - t->headerBytes)) {
        t->headersTooLarge = true;
        return 0; // ends the transfer
    }
    t->headerBytes += qsizetype(bytes);
    const QByteArrayView line(data, qsizetype(bytes));
    if (line.startsWith("HTTP/")) {
        // A new response (an interim one before it is forgotten).
        t->rawHeaders.clear();
        t->headersDone = false;
    }
    t->rawHeaders.append(line);
    if (line == "\r\n" || line == "\n") {
        long code = 0;
        Curl()->easy_getinfo(t->curl, CURLINFO_RESPONSE_CODE, &code);
        if (code >= 200 || code == 0) {
            t->headersDone = true;
            t->status = code;
            t->bodyWanted = *t->wantBody ? (*t->wantBody)(int(code)) : false;
        }
    }
    return bytes;
}

size_t OnBody(char *data, size_t size, size_t count, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    const size_t bytes = size * count;
    t->sinceData.restart();
    if (!t->bodyWanted || !*t->onPiece || !(*t->onPiece)(QByteArrayView(data, qsizetype(bytes)))) {
        t->stoppedByCaller = true;
        return CURL_WRITEFUNC_ERROR;
    }
    return bytes;
}

// Ends a transfer that has gone without data for the no-data time-out (curl's own low-speed
// limit counts whole seconds only).
int OnProgress(void *user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded)
{
    auto *t = static_cast<Transfer *>(user);
    curl_off_t connectedAfter = 0;
    Curl()->easy_getinfo(t->curl, CURLINFO_CONNECT_TIME_T, &connectedAfter);
    if (connectedAfter == 0) {
        // Still connecting: the connect time-out applies.
        t->sinceData.restart();
        return 0;
    }
    if (downloaded != t->lastDown || uploaded != t->lastUp) {
        t->lastDown = downloaded;
        t->lastUp = uploaded;
        t->sinceData.restart();
    }
    if (t->sinceData.elapsed() > t->noDataTimeout.count()) {
        t->timedOut = true;
        return 1;
    }
    return 0;
}

struct CurlDeleter {
    void operator()(CURL *c) const { Curl()->easy_cleanup(c); }
};
struct SlistDeleter {
    void operator()(curl_slist *l) const { Curl()->slist_free_all(l); }
};

} // namespace

HttpResponse LinuxHttpClient::Get(const HttpRequest &request, const WantBody &wantBody, const BodyPiece &onPiece)
{
    HttpResponse response;
    if (!IsHostName(request.host) || !request.target.startsWith('/') || request.port == 0 ||
        request.totalTimeout.count() <= 0)
        return response;
    for (char c : request.target) {
        if (quint8(c) <= 0x20 || quint8(c) >= 0x7f)
            return response; // targets arrive encoded; a raw blank or control byte is refused
    }

    const CurlFunctions *const api = Curl();
    if (!api)
        return response;
    std::unique_ptr<CURL, CurlDeleter> curl(api->easy_init());
    if (!curl)
        return response;
    CURL *c = curl.get();

    // The target may hold a share password: the URL is wiped once curl is done with it.
    QByteArray url = "http://" + request.host.toLatin1() + ':' + QByteArray::number(request.port) + request.target;
    api->easy_setopt(c, CURLOPT_URL, url.constData());
    api->easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http");
    api->easy_setopt(c, CURLOPT_HTTPGET, 1L);
    api->easy_setopt(c, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_0));
    api->easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    api->easy_setopt(c, CURLOPT_PATH_AS_IS, 1L);
    api->easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    api->easy_setopt(c, CURLOPT_FRESH_CONNECT, 1L);
    api->easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
    api->easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(request.connectTimeout.count()));
    // A peer that sends a byte now and then keeps clear of the no-data time-out; this ends it.
    api->easy_setopt(c, CURLOPT_TIMEOUT_MS, long(request.totalTimeout.count()));
    // No proxy from the environment (http_proxy, all_proxy): it would read the credentials and
    // every parameter.
    api->easy_setopt(c, CURLOPT_PROXY, "");
    api->easy_setopt(c, CURLOPT_NOPROXY, "*");

    // The request carries exactly the given headers; the agent only stands in for a missing
    // User-Agent. curl's own Accept and Expect are left out.
    std::unique_ptr<curl_slist, SlistDeleter> headers;
    auto add = [&headers, api](const QByteArray &line) {
        headers.reset(api->slist_append(headers.release(), line.constData()));
    };
    if (!request.HasHeader("Accept"))
        add("Accept:");
    for (const HttpHeader &header : request.headers) {
        if (header.name.contains('\r') || header.name.contains('\n') || header.value.contains('\r') ||
            header.value.contains('\n'))
            continue;
        add(header.name + ": " + header.value);
    }
    if (!request.HasHeader("User-Agent") && !request.agent.isEmpty())
        api->easy_setopt(c, CURLOPT_USERAGENT, request.agent.toUtf8().constData());
    api->easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

    if (!request.user.isEmpty() || !request.password.isEmpty()) {
        api->easy_setopt(c, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        api->easy_setopt(c, CURLOPT_USERNAME, request.user.constData());
        api->easy_setopt(c, CURLOPT_PASSWORD, request.password.constData());
    }

    Transfer t;
    t.wantBody = &wantBody;
    t.onPiece = &onPiece;
    t.curl = c;
    t.noDataTimeout = request.noDataTimeout;
    t.sinceData.start();
    api->easy_setopt(c, CURLOPT_HEADERFUNCTION, OnHeader);
    api->easy_setopt(c, CURLOPT_HEADERDATA, &t);
    api->easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
    api->easy_setopt(c, CURLOPT_WRITEDATA, &t);
    api->easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
    api->easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    api->easy_setopt(c, CURLOPT_NOPROGRESS, 0L);

    const CURLcode result = api->easy_perform(c);
    WipeText(url);

    if (t.headersTooLarge)
        return response;
    if (result == CURLE_OK || (result == CURLE_WRITE_ERROR && t.stoppedByCaller && t.headersDone)) {
        response.status = int(t.status);
        response.rawHeaders = t.rawHeaders;
    }
    return response;
}

} // namespace nasdock
