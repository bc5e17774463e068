#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of an enumeration's values, read from the compiler, so that logs, templates and scripts all use
// the one list in the enumeration's declaration.

namespace gamehost {

/// Values from -1 up to this limit are found, and the powers of two above it. Specialise it for a wider one.
template <class E>
inline constexpr int kEnumLimit = 32;

struct EnumEntry {
    std::string_view name;
    int value;
};

namespace detail {

/// "... [E = Kind, Values = <Kind::First, (Kind)1>]": a value without a name is printed as a cast. The type is a
/// parameter of its own so that an enumeration in an anonymous namespace gives a function of its file alone: with
/// `auto...` the compiler lets two such enumerations of one name share a single spelling.
template <class E, E... Values>
constexpr std::string_view SpellValues() {
    return __PRETTY_FUNCTION__;
}

std::vector<EnumEntry> ParseEnumSpelling(std::string_view spelling, std::span<const int> values);

constexpr int EnumCandidate(int index, int limit) {
    return index <= limit ? index - 1 : 1 << (index - limit + 4);
}

}  // namespace detail

/// The named values in ascending order.
template <class E>
    requires std::is_enum_v<E>
std::span<const EnumEntry> EnumEntries() {
    static const auto entries = []<int... I>(std::integer_sequence<int, I...>) {
        constexpr int values[] = {detail::EnumCandidate(I, kEnumLimit<E>)...};
        return detail::ParseEnumSpelling(detail::SpellValues<E, static_cast<E>(values[I])...>(), values);
    }(std::make_integer_sequence<int, kEnumLimit<E> + 27>());
    return entries;
}

/// Empty for a value that has no name.
template <class E>
std::string_view EnumName(E value) {
    for (const auto& entry : EnumEntries<E>())
        if (entry.value == static_cast<int>(value)) return entry.name;
    return {};
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& entry : EnumEntries<E>())
        if (entry.name == name) return static_cast<E>(entry.value);
    return std::nullopt;
}

}  // namespace gamehost
