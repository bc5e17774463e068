#pragma once

#include <string>

namespace gamehost {

/// For fonts that cannot stack Thai marks by themselves, but have their positional forms at U+F700 to U+F71A.
class ThaiFontAdjuster {
public:
    /// Whether any of it is Thai.
    static bool IsThaiString(std::string_view text);
    /// Gives marks the form that fits their neighbours. A text that needs no change comes back byte for byte.
    static std::string Adjust(std::string text);
};

}  // namespace gamehost
