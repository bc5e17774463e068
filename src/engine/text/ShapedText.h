#pragma once

#include <memory>

#include "engine/scene/Handle.h"
#include "engine/text/MarkedText.h"

namespace gamehost {

class Font;
class FontFace;
class RichTextSpriteAsset;
class Sprite;

/// A text turned into glyphs: all the work that depends on neither a size nor a rectangle. Lengths are in ems of
/// each character's own size. It keeps its faces, so it outlasts its font.
class ShapedText {
public:
    struct Settings {
        /// The built-in font when empty.
        Handle<Font> font;
        FontStyle style = FontStyle::Normal;
        Markup markup = Markup::None;
        Handle<RichTextSpriteAsset> sprites;

        bool operator==(const Settings&) const = default;
    };

    struct Metrics {
        float advance = 0;
        float ascent = 0;
        float descent = 0;
    };

    /// Something visible: a glyph of a face, or else a sprite.
    struct Glyph {
        int character;
        /// From the pen position of its character.
        Vector2 offset;
        const FontFace* face = nullptr;
        unsigned id = 0;
        bool embolden = false;
        /// An ideograph, or another character that fills its square.
        bool wide = false;
        Handle<Sprite> sprite;
        Vector2 spriteSize{};
    };

    ShapedText(std::string_view text, const Settings& settings);

    /// Shapes another text in place, keeping the storage of this one: for an owner that is its only holder.
    void Reshape(std::string_view text, const Settings& settings);

    const MarkedText& Marked() const { return m_marked; }
    const Metrics& MetricsOf(int character) const { return m_metrics[character]; }
    /// Those of a line without characters.
    const Metrics& BaseMetrics() const { return m_base; }
    /// In the order of their characters.
    const std::vector<Glyph>& Glyphs() const { return m_glyphs; }

    /// A space, at which a line may end without it taking room.
    bool IsBlank(int character) const;
    /// A mark or the like, which cannot be parted from the character before it.
    bool IsAttached(int character) const;
    bool MayBreakBefore(int character) const;

private:
    /// Turns the marked text into glyphs and metrics, with none left from before.
    void Shape(const Settings& settings);
    const FontFace* ChooseFace(int character, const Font& font, const FontFace* previous);
    bool ContinuesRun(int begin, int character) const;
    void AddRun(const FontFace& face, int begin, int end);
    void AddSprite(int character, const RichTextSpriteAsset* sprites);
    void FindBreaks() const;

    MarkedText m_marked;
    Metrics m_base;
    std::vector<Metrics> m_metrics;
    std::vector<Glyph> m_glyphs;
    std::vector<std::shared_ptr<FontFace>> m_faces;
    /// Of each character while it is shaped.
    std::vector<const FontFace*> m_characterFaces;
    /// Found only for a text that has to be wrapped.
    mutable std::vector<bool> m_breaks;
};

}  // namespace gamehost
