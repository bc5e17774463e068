#include "engine/net/WebSocketUrl.h"

#include <algorithm>

#include "base/Text.h"

namespace gamehost {

Result<WebSocketUrl> WebSocketUrl::Parse(std::string_view text) {
    constexpr std::string_view kScheme = "ws://";
    if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7F; }))
        return Fail("bad URL: it holds a blank or a control character");
    const auto bad = [&](std::string_view why) { return Fail("bad URL {0}: {1}", Quoted(text), why); };
    if (ToLower(text.substr(0, kScheme.size())) != kScheme) return bad("it must begin with ws://");

    const std::string_view rest = text.substr(kScheme.size(), text.find('#') - kScheme.size());
    std::string_view host = rest.substr(0, rest.find_first_of("/?"));
    WebSocketUrl url{.text = std::string(text), .authority = std::string(host)};
    url.target = rest.substr(host.size());
    if (!url.target.starts_with('/')) url.target.insert(0, "/");

    if (const auto colon = host.rfind(':'); colon != std::string_view::npos && !host.ends_with(']')) {
        url.port = ParseNumber<std::uint16_t>(host.substr(colon + 1)).value_or(0);
        if (url.port == 0) return bad("the port is not valid");
        host = host.substr(0, colon);
    }
    const bool isBracketed = host.starts_with('[') && host.ends_with(']');
    url.host = isBracketed ? host.substr(1, host.size() - 2) : host;
    if (url.host.empty() || url.host.find_first_of(isBracketed ? "[]@" : "[]@:") != std::string::npos)
        return bad("the host is not valid");
    return url;
}

}  // namespace gamehost
