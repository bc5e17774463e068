#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextLayout.h"

namespace gamehost {

/// A text in the world, anchored at its object's position and never wrapped. The object's mesh renderer draws it,
/// and is added at creation when there is none.
class TextMesh final : public Component, public ShapeSource {
public:
    std::string Text;
    /// The built-in font when empty.
    Handle<gamehost::Font> Font;
    /// In pixels: how finely the glyphs are drawn.
    int FontSize = 32;
    /// The units that ten of those pixels take.
    float CharacterSize = 1;
    float LineSpacing = 1;
    gamehost::FontStyle FontStyle = gamehost::FontStyle::Normal;
    Alignment Anchor = Alignment::TopLeft;
    bool RichText = true;
    gamehost::Color Color;

    void Describe(Fields& fields) override;

private:
    /// Everything that the geometry depends on.
    struct Look {
        std::string text;
        ShapedText::Settings shaping;
        TextLayout::Settings layout;
        gamehost::Color color;

        bool operator==(const Look&) const = default;
    };

    void OnCreate() override { Owner().GetOrAddComponent<MeshRenderer>(); }
    void Shape(DrawItem& item) override;
    void Build(const Look& look);

    std::optional<Look> m_built;
    Geometry m_geometry;
    Handle<Texture> m_texture;
};

}  // namespace gamehost
