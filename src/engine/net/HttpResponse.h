#pragma once

#include "base/Format.h"
#include "engine/net/HttpRequest.h"

namespace gamehost {

/// What a server answered, as far as it got. True when it came whole and with a status below 400.
struct HttpResponse {
    /// 0 when no head arrived.
    int status = 0;
    /// Such as "HTTP/1.1 404 Not Found".
    std::string statusLine;
    HttpHeaders headers;
    /// As announced, or -1.
    std::int64_t contentLength = -1;
    Bytes body;
    /// Why the exchange broke off.
    OptionalText networkError;

    bool IsNetworkError() const { return networkError.has_value(); }
    bool IsHttpError() const { return status >= 400; }
    explicit operator bool() const { return !IsNetworkError() && !IsHttpError(); }
    /// The network error, or the status line of an HTTP error.
    OptionalText ErrorText() const;

    /// The first header of that name, in any letter case.
    OptionalText Header(std::string_view name) const;
    /// The body without a leading UTF-8 byte-order mark.
    std::string Text() const;
};

}  // namespace gamehost
