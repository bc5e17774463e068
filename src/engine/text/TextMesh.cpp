/*
 * Turns the component's fields into geometry for its renderer. Shape gathers the fields that
 * affect the quads into a Look, and lays the text out again only when that differs from the last
 * one built.
 */
#include "engine/text/TextMesh.h"

#include "engine/scene/Fields.h"
#include "engine/text/Font.h"
#include "engine/text/TextQuads.h"

namespace gamehost {

void TextMesh::Describe(Fields& fields) {
    fields("Text", Text);
    fields("Font", Font);
    fields("FontSize", FontSize);
    fields("CharacterSize", CharacterSize);
    fields("LineSpacing", LineSpacing);
    fields("FontStyle", FontStyle);
    fields("Anchor", Anchor);
    fields("RichText", RichText);
    fields("Color", Color);
}

void TextMesh::Shape(DrawItem& item) {
    // The layout's rectangle is left at its default, so alignment places the text around the
    // origin.
    Look look{.text = Text,
              .shaping = {.font = Font, .style = FontStyle, .markup = RichText ? Markup::Basic : Markup::None},
              .layout = {.fontSize = static_cast<float>(FontSize),
                         .lineSpacing = LineSpacing,
                         .alignment = Anchor,
                         .horizontal = HorizontalWrapMode::Overflow,
                         .vertical = VerticalWrapMode::Overflow},
              .color = Color};
    if (look != m_built) {
        Build(look);
        // Stored after building, so that a build that throws is tried again at the next call.
        m_built = std::move(look);
    }
    item.geometry = &m_geometry;
    item.texture = m_texture.Get();
    // CharacterSize acts only here, so changing it rebuilds nothing. At size 1, an em of 32 pixels
    // takes 3.2 units.
    item.model *= ComposeMatrix({}, kNoRotation, Vector3(CharacterSize / 10));
}

void TextMesh::Build(const Look& look) {
    const TextLayout layout(std::make_shared<ShapedText>(look.text, look.shaping), look.layout);
    const TextQuads quads = TextQuads::Build(layout, look.color, 1);
    // Texture and geometry change together, because the uvs are places in this very atlas.
    m_texture = quads.texture;
    m_geometry.Clear();
    quads.AppendTo(m_geometry);
}

}  // namespace gamehost
