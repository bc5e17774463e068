/*
 * Turns a laid-out text into textured quads, with glyphs and sprites taken from one atlas that all
 * texts share. Placing is done in pixels, so that pictures meet the pixel grid, and the vertices
 * are then divided back into the layout's units. When the atlas has no room, the whole text is
 * begun again with a new one. The remaining methods hand the quads to a Geometry as indexed
 * triangles.
 */
#include "engine/text/TextQuads.h"

#include "engine/render/Sprite.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace gamehost {
namespace {

/// Larger glyphs are stretched.
constexpr float kMaxPixelsPerEm = 256;
/// Up to this size, glyphs that could only stand on whole pixels would be visibly unevenly spaced.
constexpr float kFinePlacementLimit = 36;
// Glyphs are drawn at shifts of 0, 1/3 or 2/3 of a pixel.
constexpr float kPlacesInPixel = 3;

struct Quad {
    /// In pixels.
    Rect rect;
    Rect uv;
};

std::optional<Quad> PlaceSprite(GlyphAtlas& atlas, const Sprite& sprite, Vector2 corner, Vector2 size) {
    size = glm::round(size);
    const GlyphAtlas::Cell* cell = atlas.Find(sprite, size);
    // Without a cell the result is empty, which makes Fill give up on this atlas.
    if (!cell) return std::nullopt;
    // One texel in uv units, taken off each side of the cell below.
    const float border = 1.0f / static_cast<float>(atlas.Side());
    corner = glm::round(corner);
    return Quad{Rect::Between(corner, corner + size),
                Rect::Between(cell->uv.Min() + border, cell->uv.Max() - border)};
}

std::optional<Quad> PlaceGlyph(GlyphAtlas& atlas, const ShapedText::Glyph& glyph, Vector2 pen, float pixelsPerEm,
                               bool italic) {
    // Sizes go in quarters of a pixel, so that nearly equal ones share pictures: 13.1 is drawn as
    // 13.
    const float drawnSize = std::clamp(std::round(pixelsPerEm * 4) / 4, 1.0f, kMaxPixelsPerEm);
    // At 512 pixels per em, the glyph is drawn at 256 and stretched by 2.
    const float stretch = pixelsPerEm > kMaxPixelsPerEm ? pixelsPerEm / kMaxPixelsPerEm : 1;
    // Ideographs are evenly spaced anyway, and far too many to keep several pictures of each.
    const float places = drawnSize <= kFinePlacementLimit && !glyph.wide ? kPlacesInPixel : 1;
    // Splits the pen into a whole pixel and a shift. With three places, 10.4 becomes 10 1/3, so
    // the origin is 10 and the shift 1/3; 10.9 becomes 11 with no shift.
    const float x = std::round(pen.x * places) / places;
    const Vector2 origin(std::floor(x), std::round(pen.y));
    // Rounded again because the subtraction leaves an error that varies with x, and equal shifts
    // must be equal numbers to find the same cell. An infinite or NaN x gets shift 0.
    const float shift = std::isfinite(x) ? std::round((x - origin.x) * places) / places : 0;

    const GlyphAtlas::Cell* cell = atlas.Find(*glyph.face, glyph.id, {drawnSize, shift, glyph.embolden, italic});
    if (!cell) return std::nullopt;
    return Quad{Rect::Between(origin + cell->bounds.Min() * stretch, origin + cell->bounds.Max() * stretch),
                cell->uv};
}

void AddVertices(std::vector<Vertex>& vertices, const Quad& quad, float pixelsPerUnit, Color32 color) {
    // Written where they lie: a vertex made aside and copied in is read back before its parts are stored.
    vertices.resize(vertices.size() + 4);
    // Taken after the resize, which may move the storage.
    Vertex* vertex = &vertices.back() - 3;
    for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        vertex->position = {(quad.rect.Min() + quad.rect.Size() * corner) / pixelsPerUnit, 0};
        vertex->color = color;
        vertex->uv = quad.uv.Min() + quad.uv.Size() * corner;
        ++vertex;
    }
}

/// False when the atlas ran out of room, and `quads` hold only the beginning of the text.
bool Fill(TextQuads& quads, GlyphAtlas& atlas, const TextLayout& layout, Color color, float pixelsPerUnit) {
    quads.vertices.clear();
    quads.characters.clear();
    quads.texture = atlas.GetTexture();
    quads.vertices.reserve(layout.Shaped().Glyphs().size() * 4);
    for (const ShapedText::Glyph& glyph : layout.Shaped().Glyphs()) {
        // Glyphs come in the order of the text, so the first hidden one ends the work. Hidden
        // characters have no pen to read.
        if (glyph.character >= layout.VisibleCount()) break;
        const MarkedText::Style& style = layout.Shaped().Marked().StyleOf(glyph.character);
        const float pixelsPerEm = layout.FontSizeOf(glyph.character) * pixelsPerUnit;
        if (pixelsPerEm == 0 || !(glyph.face || glyph.sprite)) continue;

        const Vector2 pen = layout.PenOf(glyph.character) * pixelsPerUnit + glyph.offset * pixelsPerEm;
        const auto quad = glyph.face ? PlaceGlyph(atlas, glyph, pen, pixelsPerEm, style.italic)
                                     : PlaceSprite(atlas, *glyph.sprite, pen, glyph.spriteSize * pixelsPerEm);
        if (!quad) return false;

        const Color opacity{.a = color.a};
        // The text's colour reaches sprites and characters with a colour tag only through its
        // alpha.
        const Color own = !glyph.face ? opacity : style.color ? *style.color * opacity : color;
        AddVertices(quads.vertices, *quad, pixelsPerUnit, Color32::From(own));
        quads.characters.push_back(glyph.character);
    }
    return true;
}

}  // namespace

TextQuads TextQuads::Build(const TextLayout& layout, Color color, float pixelsPerUnit) {
    TextQuads quads;
    quads.Rebuild(layout, color, pixelsPerUnit);
    return quads;
}

void TextQuads::Rebuild(const TextLayout& layout, Color color, float pixelsPerUnit) {
    static std::optional<GlyphAtlas> atlas;
    vertices.clear();
    characters.clear();
    texture = nullptr;
    // Leaves the quads empty and without a texture, and the atlas untouched.
    if (layout.Shaped().Glyphs().empty()) return;
    // Vertices are divided by this scale, so zero, subnormal, infinite, NaN and negative values
    // give way to 1.
    if (!std::isnormal(pixelsPerUnit) || pixelsPerUnit < 0) pixelsPerUnit = 1;

    // Fill clears what an earlier try left, so a failed one adds nothing to the next. A new atlas
    // starts at the first side again, even if the old one was larger. If the largest is too small
    // as well, the quads keep the beginning of the text.
    if (atlas && atlas->GetTexture() && Fill(*this, *atlas, layout, color, pixelsPerUnit)) return;
    // A text has one texture, so it starts afresh, and in a larger one for as long as it does not fit.
    for (int side = GlyphAtlas::kFirstSide; side <= GlyphAtlas::kMaxSide; side *= 2)
        if (Fill(*this, atlas.emplace(side), layout, color, pixelsPerUnit)) break;
}

Rect TextQuads::Box() const {
    if (vertices.empty()) return {};
    // Starts from a vertex and not from zero, which would pull the origin into the box.
    Vector2 min(vertices[0].position), max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, Vector2(vertex.position));
        max = glm::max(max, Vector2(vertex.position));
    }
    return Rect::Between(min, max);
}

void TextQuads::MoveTo(Geometry& geometry) {
    // Swapping needs an empty target and whole quads; otherwise Append copies them and leaves out
    // a partial quad. Either way, `characters` and `texture` stay as they are.
    if (!geometry.Vertices().empty() || vertices.size() % 4 != 0) {
        AppendTo(geometry);
        vertices.clear();
        return;
    }
    // The geometry's own storage comes back, for the next quads.
    geometry.EditVertices().swap(vertices);
    vertices.clear();
    AddTriangles(geometry, 0, geometry.Vertices().size());
}

void TextQuads::Append(Geometry& geometry, std::span<const Vertex> quads) {
    // Cuts off a partial quad: of 10 vertices, 8 are taken.
    const std::size_t whole = quads.size() / 4 * 4;
    std::vector<Vertex>& vertices = geometry.EditVertices();
    // Read before inserting, since the indices must count from where the new vertices begin.
    const std::size_t first = vertices.size();
    vertices.insert(vertices.end(), quads.begin(), quads.begin() + static_cast<std::ptrdiff_t>(whole));
    AddTriangles(geometry, first, whole);
}

// `count` must be a multiple of four, because the storage is sized by whole quads while the loop
// runs to `first + count`. With first 4 and count 8, it appends 4 5 6 6 7 4 and 8 9 10 10 11 8.
void TextQuads::AddTriangles(Geometry& geometry, std::size_t first, std::size_t count) {
    static constexpr std::uint32_t kTriangles[] = {0, 1, 2, 2, 3, 0};
    std::vector<std::uint32_t>& indices = geometry.EditIndices();
    const std::size_t at = indices.size();
    indices.resize(at + count / 4 * std::size(kTriangles));
    std::uint32_t* index = indices.data() + at;
    for (auto quad = static_cast<std::uint32_t>(first); quad < first + count; quad += 4)
        for (const std::uint32_t corner : kTriangles) *index++ = quad + corner;
}

}  // namespace gamehost
