#pragma once

#include <map>

#include "base/Json.h"

namespace gamehost {

using TextMap = std::map<std::string, std::string>;

/// The members of a JSON object, each as its `PlainText`; nothing for any other text.
inline std::optional<TextMap> ParseTextMap(const OptionalText& text) {
    const auto parsed = ParseJson(text.value_or(""));
    if (!parsed || !parsed->is_object()) return std::nullopt;
    TextMap members;
    for (const auto& [name, value] : parsed->get_object()) members[name] = PlainText(value);
    return members;
}

}  // namespace gamehost
