#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Bytes.h"

namespace gamehost {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// One field of a multipart form. A field with a file name is a file, by default "application/octet-stream".
struct FormSection {
    std::string name;
    Bytes data;
    std::string fileName;
    std::string contentType;
};

/// Both ends count. Without `last` it reaches to the end of the file.
struct ByteRange {
    std::int64_t first = 0;
    std::optional<std::int64_t> last;
};

/// What to ask a server. Only http and https are spoken, also after a redirect, and certificates are checked.
struct HttpRequest {
    std::string url;
    std::string method = "GET";
    HttpHeaders headers;
    std::optional<ByteRange> range;

    Bytes body;
    /// Sent as "multipart/form-data" in place of the body.
    std::vector<FormSection> form;

    /// Real seconds for the whole exchange; 0 for no limit.
    float timeout = 0;
    /// Real seconds without a byte in either direction, connecting included; 0 for no limit.
    float stallTimeout = 60;
    /// A body that is kept in memory fails the exchange when it grows beyond this.
    std::size_t maxBodySize = 256 << 20;

    /// HTTP/1.0 in place of 1.1.
    bool http10 = false;
    bool followRedirects = true;
    /// The proxy that the environment names, which is never used for loopback.
    bool useProxy = true;
};

}  // namespace gamehost
