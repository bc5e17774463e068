#include "base/Tokens.h"

#include <algorithm>
#include <optional>

namespace gamehost {
namespace {

struct Span {
    std::size_t begin, end;
};

std::size_t Skip(std::string_view text, std::size_t at, std::string_view characters) {
    return std::min(text.find_first_not_of(characters, at), text.size());
}

/// Each level of quoting turns n backslashes before a quote into 2n + 1. A string ends at the next quote of its
/// own level, which escaped backslashes may precede.
Span QuotedValue(std::string_view text, std::size_t begin, std::size_t escapes) {
    std::size_t run = 0;
    for (std::size_t at = begin; at < text.size(); ++at) {
        if (text[at] == '"' && run % (2 * escapes + 2) == escapes) return {begin, at - escapes};
        run = text[at] == '\\' ? run + 1 : 0;
    }
    return {begin, text.size()};
}

/// The value that follows a name ending at `at`, if one does.
std::optional<Span> ValueAfter(std::string_view text, std::size_t at) {
    const auto is = [text](std::size_t position, char wanted) {
        return text.substr(position).starts_with(wanted);
    };
    if (!is(at, '=')) {
        const std::size_t quote = Skip(text, at, "\\");
        if (!is(quote, '"')) return std::nullopt;
        at = Skip(text, quote + 1, " \t\r\n");
        if (!is(at, ':')) return std::nullopt;
    }
    at = Skip(text, at + 1, " \t\r\n");
    if (const std::size_t quote = Skip(text, at, "\\"); is(quote, '"'))
        return QuotedValue(text, quote + 1, quote - at);
    if (is(at, '{') || is(at, '[')) return Span{at, text.size()};
    return Span{at, std::min(text.find_first_of(",})&\"\\ \r\n", at), text.size())};
}

}  // namespace

std::string MaskTokens(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';

    std::string masked;
    std::size_t copied = 0;
    for (std::size_t at = 0; (at = lower.find("token", at)) != std::string::npos;) {
        at = Skip(lower, at, "abcdefghijklmnopqrstuvwxyz0123456789_-");
        const auto value = ValueAfter(text, at);
        if (!value || value->begin == value->end) continue;
        masked.append(text.substr(copied, value->begin - copied)).append(kMaskedToken);
        at = copied = value->end;
    }
    return masked.append(text.substr(copied));
}

}  // namespace gamehost
