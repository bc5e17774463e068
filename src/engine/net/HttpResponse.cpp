/*
 * Answers questions about a finished exchange from its stored fields, returning copies and
 * changing nothing.
 */
#include "engine/net/HttpResponse.h"

#include "base/Text.h"
#include "base/Utf.h"

namespace gamehost {

OptionalText HttpResponse::ErrorText() const {
    // Asked first, as an exchange can break off after a head with status 404 has arrived.
    if (IsNetworkError()) return networkError;
    if (IsHttpError()) return statusLine;
    return std::nullopt;
}

OptionalText HttpResponse::Header(std::string_view name) const {
    const std::string wanted = ToLower(name);
    for (const auto& [key, value] : headers)
        if (ToLower(key) == wanted) return value;
    return std::nullopt;
}

std::string HttpResponse::Text() const {
    return std::string(SkipByteOrderMark(AsText(body)));
}

}  // namespace gamehost
