#pragma once

#include "base/Result.h"

namespace gamehost {

/// "ws://host[:port][/path][?query]", taken apart.
struct WebSocketUrl {
    /// Fails for any other scheme, and for blanks and control characters, which could forge the request.
    static Result<WebSocketUrl> Parse(std::string_view text);

    std::string text;
    /// The host and the port as they were written.
    std::string authority;
    /// An IPv6 address without its brackets.
    std::string host;
    std::uint16_t port = 80;
    /// The path and the query.
    std::string target;
};

}  // namespace gamehost
