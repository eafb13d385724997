#pragma once

#include "platform/http_client.h"

namespace nasdock {

// HttpClient on libcurl: one easy handle per request, nothing kept between requests. libcurl is
// loaded at the first request; without it every request fails (status 0).
class LinuxHttpClient final : public HttpClient {
public:
    // Requests for a host that is no IsHostName, or without time for the exchange, fail
    // (status 0) without a connection.
    HttpResponse Get(const HttpRequest &request, const WantBody &wantBody, const BodyPiece &onPiece) override;
};

} // namespace nasdock
