#pragma once

#include "base/Format.h"

namespace gamehost {

struct StringExtension {
    /// Ordinal and case-sensitive. No text begins with an absent prefix.
    static bool StartsWithEx(std::string_view ori, const OptionalText& des) {
        return des && ori.starts_with(*des);
    }
};

}  // namespace gamehost
