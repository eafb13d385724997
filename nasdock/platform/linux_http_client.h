#pragma once

#include "platform/http_client.h"

namespace nasdock {

// HttpClient on libcurl: one easy handle per request, nothing kept between requests.
class LinuxHttpClient final : public HttpClient {
public:
    LinuxHttpClient();

    HttpResponse Get(const HttpRequest &request, const WantBody &wantBody, const BodyPiece &onPiece) override;

    // A host the request may name: a dotted address or a host name of letters, digits, '-',
    // '_' and '.'; anything else could change the URL and is refused.
    static bool IsAcceptableHost(const QString &host);
};

} // namespace nasdock
