#pragma once

#include "engine/text/TextLayout.h"
#include "engine/text/TextQuads.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace gamehost {

/// What the plain and the rich-text label share. A text is shaped only when something asks for its size or its
/// picture. The mesh is that of `TextQuads`: four vertices a visible glyph, none for white space or tags.
class Label : public Graphic, public LayoutSource {
public:
    /// How an input field has its label show a text that may be longer than the rectangle: moved by `scroll`,
    /// and cut off at the edges that it scrolls past.
    struct Viewport {
        Axis axis = kAxisX;
        float scroll = 0;
        bool tags = false;

        bool operator==(const Viewport&) const = default;
    };

    const std::string& GetText() const { return m_text; }
    void SetText(const std::string& text);
    /// Whether tags are applied, rather than shown.
    bool IsRichText() const { return m_richText; }
    void SetRichText(bool on) { SetField(m_richText, on); }

    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size) { SetField(m_fontSize, size); }
    FontStyle GetFontStyle() const { return m_fontStyle; }
    void SetFontStyle(FontStyle style) { SetField(m_fontStyle, style); }
    /// Shrinks the text, down to `MinFontSize`, until it fits the rectangle.
    bool BestFit() const { return m_bestFit; }
    void SetBestFit(bool on) { SetField(m_bestFit, on); }
    float MinFontSize() const { return m_minFontSize; }
    void SetMinFontSize(float size) { SetField(m_minFontSize, size); }

    Alignment GetAlignment() const { return m_alignment; }
    void SetAlignment(Alignment alignment) { SetField(m_alignment, alignment); }
    float LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float factor) { SetField(m_lineSpacing, factor); }
    HorizontalWrapMode HorizontalOverflow() const { return m_horizontal; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { SetField(m_horizontal, mode); }
    VerticalWrapMode VerticalOverflow() const { return m_vertical; }
    void SetVerticalOverflow(VerticalWrapMode mode) { SetField(m_vertical, mode); }
    void SetViewport(const std::optional<Viewport>& viewport) { SetField(m_viewport, viewport); }

    /// Without wrapping.
    float PreferredWidth();
    /// At the present width.
    float PreferredHeight();

    /// In local space, as it is drawn. It lasts until the next call.
    const TextLayout& CurrentLayout();
    /// For an effect that lays the same text out in another way.
    TextLayout::Settings LayoutSettings() const;
    TextLayout LayOut(const TextLayout::Settings& settings);
    /// The scale for which the glyphs are drawn.
    float PixelsPerUnit() const;
    /// In pixels (local units times `PixelsPerUnit`): the box around the quads that the layout's glyphs are drawn
    /// in, the zero rectangle when it draws none.
    Rect VertexBox(const TextLayout& layout);
    /// Where each line of the current layout begins in the text as it was written, tags included.
    std::vector<int> LineStarts();
    /// For each quad of the last mesh, the character of the current layout that it shows.
    const std::vector<int>& QuadCharacters() const { return m_quads.characters; }
    /// Where a screen pixel lies in local space, if it meets the label's plane.
    std::optional<Vector2> LocalPointAt(Vector2 pixel) const;

    Handle<Texture> MainTexture() const final { return m_texture; }
    LayoutSizes Measure(Axis axis) override;
    void Describe(Fields& fields) override;
    void ListMethods(Methods& methods) override;

protected:
    Label() = default;

    /// The font, the sprites, and the tags that apply when `IsRichText` is on.
    virtual ShapedText::Settings Typeface() const = 0;

    void PopulateMesh(Geometry& mesh) override;
    /// Adds the quads of the current layout to the mesh, four vertices each. `spare` quads were made for this mesh
    /// alone, so their vertices may move into it: they are made again if the mesh is.
    virtual void AppendQuads(Geometry& mesh, TextQuads& quads, bool spare);
    /// The quads of any layout of its text, whose texture it takes as its own.
    TextQuads BuildQuads(const TextLayout& layout);
    /// Changes whenever the quads of the current layout are made again: for its text, layout, colour or scale.
    int QuadsVersion() const { return m_quadsVersion; }
    bool SnapsToPixels() const final { return true; }
    void OnDisable() override;

private:
    std::shared_ptr<const ShapedText> Shaped();
    Vector2 PreferredSize(HorizontalWrapMode wrap);

    std::string m_text;
    bool m_richText = true;
    float m_fontSize = 24;
    FontStyle m_fontStyle = FontStyle::Normal;
    bool m_bestFit = false;
    float m_minFontSize = 10;
    Alignment m_alignment = Alignment::TopLeft;
    float m_lineSpacing = 1;
    HorizontalWrapMode m_horizontal = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_vertical = VerticalWrapMode::Truncate;
    std::optional<Viewport> m_viewport;

    std::pair<std::string, ShapedText::Settings> m_shapedFrom;
    std::shared_ptr<ShapedText> m_shaped;
    std::optional<TextLayout> m_layout;
    /// The layout is kept for its storage when its text is shaped again.
    bool m_layoutStale = false;
    Handle<Texture> m_texture;
    /// Of the current layout, made again only when something that they show has changed, so that a mesh made
    /// again for an effect costs no glyph look-ups.
    TextQuads m_quads;
    std::optional<std::pair<Color, float>> m_quadsLook;
    int m_quadsVersion = 0;
    /// Their vertices went into the last mesh.
    bool m_quadsGiven = false;
};

}  // namespace gamehost
