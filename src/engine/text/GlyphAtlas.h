#pragma once

#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"

namespace gamehost {

class Sprite;

/// A texture that glyphs of every font and size, in white, and inline sprites are drawn into as they are needed,
/// so that any label is one draw call with any material. Nothing in it ever moves: a full atlas is followed by a
/// new one, and its texture lasts as long as a label shows it.
class GlyphAtlas {
public:
    static constexpr int kFirstSide = 1024;
    static constexpr int kMaxSide = 4096;

    /// With a border of one pixel, which is transparent around a glyph.
    struct Cell {
        /// In pixels, from the pen.
        Rect bounds;
        Rect uv;
    };

    explicit GlyphAtlas(int side);

    const Handle<Texture>& GetTexture() const { return m_texture; }
    int Side() const { return m_side; }

    // Both give null when there is no room left.
    const Cell* Find(const FontFace& face, unsigned glyph, const FontFace::Rendition& rendition);
    /// Scaled down to that many pixels, where it has more.
    const Cell* Find(const Sprite& sprite, Vector2 pixels);

private:
    /// A face and a glyph, or a sprite, and how it is drawn.
    using Key = std::array<int, 4>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    /// A row of cells of about one height.
    struct Shelf {
        int y, height, used;
    };

    const Cell* Known(const Key& key);
    const Cell* Add(const Key& key, const Bitmap& picture, Vector2 corner);
    std::optional<PixelRect> Allocate(int width, int height);

    int m_side;
    Handle<Texture> m_texture;
    std::vector<Shelf> m_shelves;
    std::unordered_map<Key, Cell, KeyHash> m_cells;
    /// The cells found last, by a cheap hash of their keys, in front of the table: the glyphs of a frame are
    /// mostly those of the frame before.
    std::array<std::pair<Key, const Cell*>, 512> m_recent{};
};

}  // namespace gamehost
