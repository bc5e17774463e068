#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Format.h"

namespace gamehost {

/// Without ASCII white space at either end.
std::string_view Trim(std::string_view text);

/// Keeps empty parts, so there is always at least one. The parts point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Letter by letter over all of Unicode, whatever the locale. Bytes that are not UTF-8 stay as they are.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// The one of `names` that `name` most likely misspells: the same but for case, or a letter or two away. None
/// when nothing is that near, or when two are equally near.
std::optional<std::string_view> NearestName(std::string_view name, const std::vector<std::string_view>& names);

template <class Range>
std::string Join(const Range& parts, std::string_view separator) {
    std::string text;
    for (bool first = true; const auto& part : parts) {
        if (!std::exchange(first, false)) text += separator;
        text += ToText(part);
    }
    return text;
}

/// A text that came from a script, a file or a peer, as a message quotes it: in double quotes, with quotes,
/// backslashes, control characters and bytes that are not UTF-8 as escapes, and cut with "..." after 80
/// characters, so that the message stays one short line whatever the text holds.
std::string Quoted(std::string_view text);

/// The whole text as a decimal number of that type. White space around it and a sign are allowed; anything else,
/// a number that does not fit, "inf" and "nan" give nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    if (text.find_first_of("nN") != std::string_view::npos) return std::nullopt;
    Number value{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace gamehost
