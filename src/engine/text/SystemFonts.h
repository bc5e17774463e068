#pragma once

#include <memory>

namespace gamehost {

class FontFace;

/// The built-in fallback chain: installed fonts for Latin and Cyrillic, for Thai, and for Chinese, Japanese and
/// Korean. Each is opened when a character first needs it. Main thread only.
class SystemFonts {
public:
    /// The first face of the chain; null on a machine without fonts.
    static std::shared_ptr<FontFace> Primary();
    /// The first face that has the character, or null.
    static std::shared_ptr<FontFace> Find(char32_t character, bool bold);
};

}  // namespace gamehost
