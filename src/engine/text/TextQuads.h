#pragma once

#include "engine/render/Geometry.h"
#include "engine/scene/Handle.h"

namespace gamehost {

class TextLayout;
class Texture;

/// A laid-out text, ready to be drawn: four vertices for each visible glyph or inline sprite, in the order of the
/// text, and none for white space or tags. Each quad runs bottom left, top left, top right, bottom right.
struct TextQuads {
    /// Glyphs are drawn for `pixelsPerUnit` and lie on the pixel grid through the origin, so they are sharp at
    /// that scale. `color` is for characters without a colour tag; its opacity counts for all. Main thread only.
    static TextQuads Build(const TextLayout& layout, Color color, float pixelsPerUnit);
    /// The same in place, keeping the storage of these quads.
    void Rebuild(const TextLayout& layout, Color color, float pixelsPerUnit);

    void AppendTo(Geometry& geometry) const { Append(geometry, vertices); }
    /// The same, leaving no vertices here: into an empty geometry they move as they are.
    void MoveTo(Geometry& geometry);
    /// Around the vertices, in the layout's units; the zero rectangle when there are none.
    Rect Box() const;
    /// Appends quads of four vertices each, in that order, as two triangles each.
    static void Append(Geometry& geometry, std::span<const Vertex> quads);
    /// Two triangles for each four of `count` vertices from `first`.
    static void AddTriangles(Geometry& geometry, std::size_t first, std::size_t count);

    /// In the layout's units.
    std::vector<Vertex> vertices;
    /// For each quad, the character that it shows.
    std::vector<int> characters;
    /// Empty when there are no quads.
    Handle<Texture> texture;
};

}  // namespace gamehost
