#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace gamehost {

/// The tags that a text may use. Whatever is no such tag is shown as it is written.
enum class Markup {
    None,
    Basic,  ///< <b>, <i>, <size=…> and <color=…>.
    Rich,   ///< Also <#RRGGBB>, <link=…> and <sprite=…>.
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// A text with its tags taken out and applied to the characters between them.
struct MarkedText {
    /// Characters beyond this many are dropped.
    static constexpr int kMaxLength = 65536;
    /// Stands in for an inline sprite.
    static constexpr char32_t kSprite = 0xFFFC;

    struct Style {
        bool bold = false;
        bool italic = false;
        /// Nothing for the colour of the label.
        std::optional<Color> color;
        /// The size is that of the label times the factor, plus the offset.
        float sizeFactor = 1;
        float sizeOffset = 0;
        /// The name or number of the sprite, for the one character of a sprite tag.
        std::string sprite;
    };

    struct Character {
        /// In the text as it was written, tags included, in 16-bit units.
        int position;
        int style;
    };

    struct Link {
        std::string id;
        /// Its characters.
        int begin, end;
    };

    MarkedText(std::string_view text, Markup markup, FontStyle style);

    /// Marks another text in place, keeping the storage of this one.
    void Read(std::string_view text, Markup markup, FontStyle style);

    int Count() const { return static_cast<int>(codes.size()); }
    const Style& StyleOf(int character) const { return styles[characters[character].style]; }
    /// The characters of a range as a text.
    std::string Between(int begin, int end) const;

    /// One entry a character in both.
    std::u32string codes;
    std::vector<Character> characters;
    std::vector<Style> styles;
    std::vector<Link> links;
    /// The position after the last character.
    int length = 0;
};

}  // namespace gamehost
