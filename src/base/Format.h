#pragma once

#include <array>
#include <concepts>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/Enum.h"

namespace gamehost {

/// A text that may be absent, which is not the same as empty.
using OptionalText = std::optional<std::string>;

/// The shortest digits that read back as the same number, whatever the locale.
std::string ToText(float value);
std::string ToText(double value);

/// The whole message of an exception: an `Error` keeps the NUL bytes that `what()` would end at.
std::string MessageOf(const std::exception& error);

/// How a value appears in a formatted text: "True" and "False", enumerations by name, nothing as the empty text,
/// an exception as its whole message. A class joins in by having a `ToString()`.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::integral<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_enum_v<T>) {
        const auto name = EnumName(value);
        return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
    } else if constexpr (std::constructible_from<std::string, const T&>) {
        return std::string(value);
    } else if constexpr (std::derived_from<T, std::exception>) {
        return MessageOf(value);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        return value ? ToText(*value) : std::string();
    }
}

/// Replaces each "{n}" by argument n, and "{{" and "}}" by single braces. Throws for a malformed placeholder or
/// one beyond the list, so data must be an argument, never the format.
std::string FormatList(std::string_view format, std::span<const std::string> arguments);

template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return FormatList(format, std::array<std::string, sizeof...(Args)>{ToText(arguments)...});
}

/// `Format`, except that a text without arguments is taken as it is.
template <class... Args>
std::string FormatOrVerbatim(std::string_view text, const Args&... arguments) {
    if constexpr (sizeof...(Args) == 0) {
        return std::string(text);
    } else {
        return Format(text, arguments...);
    }
}

}  // namespace gamehost
