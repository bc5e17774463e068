#pragma once

#include <functional>
#include <stop_token>

#include "base/Result.h"
#include "engine/net/HttpResponse.h"

namespace gamehost {

/// Follows an exchange, on the thread that runs it. Every member may be left out, and none may throw.
struct HttpObserver {
    /// Gets the final head before any of the body. False ends the exchange there, without an error.
    std::function<bool(const HttpResponse&)> onHead;
    /// Takes the body piece by piece, in place of `HttpResponse::body`. A failure becomes the network error.
    std::function<Status(ByteView)> onBody;
    /// The bytes received so far, and those announced or -1.
    std::function<void(std::int64_t received, std::int64_t announced)> onProgress;
    /// A stop, from any thread, ends the exchange at once with a network error.
    std::stop_token stop;
};

/// The blocking HTTP client. Any thread; it keeps no cache, no cookies and no connections.
class HttpClient {
public:
    static constexpr std::string_view kAborted = "Request aborted";

    /// Never throws: whatever goes wrong, a malformed request too, is the network error of the response.
    static HttpResponse Send(const HttpRequest& request, const HttpObserver& observer = {});
    /// As `Send`, but hangs up after the head.
    static HttpResponse ReadHead(const HttpRequest& request);

    /// Percent-encodes all but letters, digits and "-._~".
    static std::string EscapeUrl(std::string_view text);
};

}  // namespace gamehost
