/*
 * Turns numbers into text and fills the placeholders of a format. FormatList walks the format once
 * and copies arguments in as they are, so braces inside an argument are not read as placeholders.
 */
#include "base/Format.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "base/Error.h"

namespace gamehost {
namespace {

template <class Number>
std::string ShortestText(Number value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return fmt::format("{}", value);
}

}  // namespace

// Kept apart from double: 0.1f widened first would give 0.10000000149011612 rather than 0.1.
std::string ToText(float value) {
    return ShortestText(value);
}

std::string ToText(double value) {
    return ShortestText(value);
}

std::string FormatList(std::string_view format, std::span<const std::string> arguments) {
    std::string text;
    const char* const end = format.data() + format.size();
    for (const char* at = format.data(); at != end; ++at) {
        if (*at != '{' && *at != '}') {
            text += *at;
        } else if (at + 1 != end && at[1] == *at) {
            // The loop's own step passes the second brace: "{{{0}}}" with the argument x gives
            // "{x}".
            text += *at++;
        } else {
            std::size_t index = 0;
            const auto [close, failure] = std::from_chars(at + 1, end, index);
            // The digits must begin at once and run up to the closing brace: "{}", "{ 0}" and "{0"
            // throw, as does a lone "}".
            if (*at == '}' || failure != std::errc() || close == end || *close != '}')
                throw Error("malformed placeholder in the format \"{0}\"", format);
            if (index >= arguments.size()) throw Error("no argument {0} for the format \"{1}\"", index, format);
            text += arguments[index];
            at = close;
        }
    }
    return text;
}

}  // namespace gamehost
