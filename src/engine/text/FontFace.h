#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "base/Bytes.h"
#include "base/Result.h"
#include "engine/core/Math.h"

namespace gamehost {

/// One typeface of a TrueType or OpenType file. Lengths are in ems, so that a text is shaped once for every size.
class FontFace {
public:
    struct ShapedGlyph {
        unsigned id;
        /// The position of the first character that it stands for.
        int character;
        float advance;
        Vector2 offset;
    };

    /// How a glyph is turned into pixels.
    struct Rendition {
        float pixelsPerEm;
        /// The part of a pixel by which the pen stands to the right of the grid.
        float shift = 0;
        bool embolden = false;
        bool slant = false;
    };

    struct Bitmap {
        /// Of its bottom left corner, from the pen.
        int left = 0, bottom = 0;
        int width = 0, height = 0;
        /// One byte a pixel, the bottom row first.
        Bytes coverage;
    };

    /// What emboldening adds to the width of a glyph.
    static constexpr float kEmboldenedBy = 1.0f / 32;

    static Result<std::shared_ptr<FontFace>> FromBytes(Bytes file);
    static Result<std::shared_ptr<FontFace>> FromFile(const std::filesystem::path& path, int index);

    struct Libraries;
    explicit FontFace(std::unique_ptr<Libraries> libraries);
    ~FontFace();

    /// Never used twice in a process.
    int Id() const { return m_id; }
    bool IsBold() const { return m_bold; }
    float Ascent() const { return m_ascent; }
    /// Positive below the baseline.
    float Descent() const { return m_descent; }
    bool Has(char32_t character) const;

    /// The glyphs of the characters from `begin` up to `end`, left to right; the rest of `text` is their context.
    /// Optional ligatures are off, so that a letter keeps a glyph of its own for carets and effects. Where none of
    /// the font's rules for the run's script looks at a space, its words and spaces are shaped apart and kept for
    /// the next texts, which gives the same glyphs. They last until the next call. Main thread only.
    std::span<const ShapedGlyph> Shape(std::span<const char32_t> text, int begin, int end) const;
    /// Empty for a glyph that is blank or damaged.
    Bitmap Render(unsigned glyph, const Rendition& rendition) const;

private:
    std::unique_ptr<Libraries> m_libraries;
    int m_id;
    bool m_bold;
    float m_emsPerUnit;
    float m_ascent;
    float m_descent;
};

}  // namespace gamehost
