/*
 * Draws glyphs and sprites into one texture on first request and remembers where each lies. A
 * lookup turns the request into a key, tries the recent slots and then the table, and on a miss
 * makes a picture with a border, finds room on a shelf and writes the pixels. Cells are not
 * removed, so a pointer to one holds as long as the atlas. Null means that there was no room, and
 * nothing is recorded for that key.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include <boost/container_hash/hash.hpp>
#include <glm/ext/vector_int2.hpp>

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

namespace gamehost {
namespace {

using Size = glm::ivec2;

constexpr Color32 kClearWhite{.a = 0};
constexpr int kMaxSpriteSide = 512;
/// The heights of shelves are multiples of this.
constexpr int kShelfStep = 4;

Bitmap WithBorder(const FontFace::Bitmap& glyph) {
    // Coverage goes into the alpha alone. A blank glyph of 0 by 0 still gives a picture of 2 by 2
    // and so a cell, which spares rendering it again.
    Bitmap picture(glyph.width + 2, glyph.height + 2, kClearWhite);
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x) picture.At(x + 1, y + 1).a = glyph.coverage[y * glyph.width + x];
    return picture;
}

/// Weighted by opacity, so that the colour of transparent pixels does not bleed in.
Color32 Average(const Bitmap& source, Size from, Size to) {
    Vector3 sum{};
    float opacity = 0;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Vector4 pixel = source.At(x, y).ToColor().Vector();
            // An opaque red and a clear green pixel average to red at half opacity: the colour is
            // divided by the summed opacity, the opacity by the number of pixels.
            sum += Vector3(pixel) * pixel.a;
            opacity += pixel.a;
        }
    }
    // The division by the opacity needs one above zero.
    if (opacity == 0) return source.At(from.x, from.y);
    const Size count = to - from;
    return Color32::From(Color::From({sum / opacity, opacity / static_cast<float>(count.x * count.y)}));
}

/// The border repeats the edge.
Bitmap ShrunkWithBorder(const Bitmap& source, Size size) {
    const Size whole(source.Width(), source.Height());
    Bitmap picture(size.x + 2, size.y + 2);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // From a source 100 wide to a size of 30, pixel 1 averages columns 3 to 5 and pixel 29
            // columns 96 to 99. The size must not exceed the source, or some of these areas would
            // be empty.
            const Size pixel = glm::clamp(Size(x, y) - 1, Size(0), size - 1);
            picture.At(x, y) = Average(source, pixel * whole / size, (pixel + 1) * whole / size);
        }
    }
    return picture;
}

/// One transparent pixel for a sprite whose pixels are not at hand.
Bitmap PixelsOf(const Sprite& sprite) {
    const Handle<Texture>& texture = sprite.GetTexture();
    if (texture && !texture.As<RenderTexture>()) {
        const auto area = PixelRect::Within(sprite.GetRect(), texture->Width(), texture->Height());
        if (!area.IsEmpty()) return texture->ReadPixels(area);
    }
    return {1, 1, kClearWhite};
}

}  // namespace

GlyphAtlas::GlyphAtlas(int side) : m_side(side), m_texture(Asset::New<Texture>(side, side)) {
    m_texture->SetName("Glyphs");
}

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    return boost::hash_value(key);
}

const GlyphAtlas::Cell* GlyphAtlas::Find(const FontFace& face, unsigned glyph,
                                         const FontFace::Rendition& rendition) {
    // Size and shift count in steps of 1/64: 16 pixels give 1024, and a shift of 0.25 with
    // emboldening gives 66. Renditions with equal keys share the cell drawn first.
    const Key key = {face.Id(), static_cast<int>(glyph), static_cast<int>(rendition.pixelsPerEm * 64),
                     static_cast<int>(rendition.shift * 64) << 2 | rendition.embolden << 1 | rendition.slant};
    if (const Cell* known = Known(key)) return known;
    const FontFace::Bitmap drawn = face.Render(glyph, rendition);
    return Add(key, WithBorder(drawn), {drawn.left, drawn.bottom});
}

const GlyphAtlas::Cell* GlyphAtlas::Find(const Sprite& sprite, Vector2 pixels) {
    const auto side = [](float wanted) { return wanted > 1 ? std::min<float>(wanted, kMaxSpriteSide) : 1; };
    const Size size(side(pixels.x), side(pixels.y));
    // Holds the wanted size, before the source limits it, so that a hit needs no pixels read.
    const Key key = {-sprite.InstanceId(), size.x, size.y};
    if (const Cell* known = Known(key)) return known;
    const Bitmap source = PixelsOf(sprite);
    return Add(key, ShrunkWithBorder(source, glm::min(size, Size(source.Width(), source.Height()))), {});
}

/// Null for a key that has no cell yet.
const GlyphAtlas::Cell* GlyphAtlas::Known(const Key& key) {
    const auto mixed =
        static_cast<std::uint32_t>(key[0]) * 0x9E3779B1u ^ static_cast<std::uint32_t>(key[1]) * 0x85EBCA77u ^
        static_cast<std::uint32_t>(key[2]) * 0xC2B2AE3Du ^ static_cast<std::uint32_t>(key[3]) * 0x27D4EB2Fu;
    auto& [recentKey, recentCell] = m_recent[(mixed >> 16) % m_recent.size()];
    // Pointers into the table can be kept, since an unordered_map does not move its elements when
    // it grows.
    if (recentCell && recentKey == key) return recentCell;
    const auto known = m_cells.find(key);
    if (known == m_cells.end()) return nullptr;
    recentKey = key;
    return recentCell = &known->second;
}

const GlyphAtlas::Cell* GlyphAtlas::Add(const Key& key, const Bitmap& picture, Vector2 corner) {
    const auto area = Allocate(picture.Width(), picture.Height());
    if (!area) return nullptr;
    const auto pixels = std::as_bytes(picture.Pixels());
    m_texture->WritePixels(*area, {reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size()});

    const Vector2 min(area->x, area->y), size(area->width, area->height), side(m_side);
    // The border lies outside the glyph's own box, hence the step back by 1: 8 by 10 pixels at
    // left 2, bottom -3 get bounds from (1, -4) to (11, 8).
    return &(m_cells[key] = {Rect::Between(corner - 1.0f, corner - 1.0f + size),
                             Rect::Between(min / side, (min + size) / side)});
}

std::optional<PixelRect> GlyphAtlas::Allocate(int width, int height) {
    // Rounded up, so that near heights share a shelf: 12 stays 12, 13 becomes 16.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        m_shelves, [&](const Shelf& each) { return each.height == shelfHeight && each.used + width <= m_side; });
    if (shelf == m_shelves.end()) {
        // Counts on the last shelf being the one that ends furthest along, so shelves are only
        // appended.
        const int top = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
        if (width > m_side || top + shelfHeight > m_side) return std::nullopt;
        shelf = m_shelves.insert(shelf, {top, shelfHeight, 0});
    }
    return PixelRect{std::exchange(shelf->used, shelf->used + width), shelf->y, width, height};
}

}  // namespace gamehost
