#pragma once

#include "engine/ui/text/Label.h"

namespace gamehost {

class RichTextFontAsset;

// The rich-text package's own names for a label's style and alignment, value for value a plain label's.
enum class RichTextStyle { Normal, Bold, Italic, BoldAndItalic };
enum class RichTextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
static_assert(static_cast<int>(RichTextStyle::BoldAndItalic) == static_cast<int>(FontStyle::BoldAndItalic));
static_assert(static_cast<int>(RichTextAlignment::BottomRight) == static_cast<int>(Alignment::BottomRight));

/// The rich-text label, which also knows links and inline sprites.
class RichTextText : public Label {
public:
    /// The built-in font stands in while it is empty.
    const Handle<RichTextFontAsset>& GetFont() const { return m_font; }
    void SetFont(const Handle<RichTextFontAsset>& font) { SetField(m_font, font); }
    const Handle<RichTextSpriteAsset>& SpriteAsset() const { return m_sprites; }
    void SetSpriteAsset(const Handle<RichTextSpriteAsset>& sprites) { SetField(m_sprites, sprites); }

    /// Puts number n in place of "{n}", or with two decimals in place of "{n:2}" or "{n:0.00}". Whatever else is
    /// in braces stays.
    void SetFormattedText(std::string_view format, std::span<const float> numbers);

    /// Without its tags.
    std::string ParsedText();
    int LinkCount();
    // Both throw for a link that is not there.
    std::string LinkId(int link);
    std::string LinkText(int link);

    // At a pixel of the screen; -1 when there is none. Characters are counted without tags.
    int FindCharacter(Vector2 pixel);
    int FindLink(Vector2 pixel);

    /// Four vertices a quad of the last mesh, in local units and in the order of the text, or as they were last
    /// pushed.
    const std::vector<Vertex>& VertexData() const { return m_vertexData; }
    /// The quad that shows a character of the current layout in `VertexData`; -1 for none.
    int QuadOf(int character) const;
    /// Draws these vertices, four a quad, in place of the laid-out ones, without laying the text out again.
    /// They hold until the text, its layout, its colour or its scale changes.
    void UpdateVertexData(std::vector<Vertex> vertices);
    /// Raised whenever a label makes its mesh from its layout, and never for pushed vertices.
    static inline Action<Handle<RichTextText>> TextChanged;

    void Describe(Fields& fields) override;

private:
    ShapedText::Settings Typeface() const final;
    Handle<Material> DefaultMaterial() const final;
    void AppendQuads(Geometry& mesh, TextQuads& quads, bool spare) override;
    const MarkedText& Marked() { return CurrentLayout().Shaped().Marked(); }
    const MarkedText::Link& LinkAt(int link);

    Handle<RichTextFontAsset> m_font;
    Handle<RichTextSpriteAsset> m_sprites;
    std::vector<Vertex> m_vertexData;
    /// The version of the quads that the pushed vertices stand in for; none while they are the quads.
    std::optional<int> m_pushedOver;
};

}  // namespace gamehost
