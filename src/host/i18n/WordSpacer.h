#pragma once

#include <string>

namespace gamehost {

/// Puts into a translated text the spaces that its Chinese pattern did without: between words, numbers and
/// punctuation that run together. It goes by 16-bit units and their Unicode categories, and looks across tags.
class WordSpacer {
public:
    static bool IsThai(char16_t c) { return c >= 0x0E01 && c <= 0x0E5B; }
    /// Thai marks and digits count too.
    static bool IsLetter(char16_t c);

    /// A text that needs no change comes back byte for byte.
    static std::string InsertSpace(std::string text);
};

}  // namespace gamehost
