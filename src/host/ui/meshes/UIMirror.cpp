/*
 * Rewrites an image's triangles so that a drawn half or quarter fills its whole rectangle.
 * ModifyMesh takes the triangles out as a flat list, three vertices each, picks a path by image
 * type and puts the list back. Simple and sliced meshes are squeezed towards the low edge and pass
 * through ReverseAndMirror, which appends the mirrored copies. Tiled meshes keep their positions
 * and vertex count, and only their texture coordinates are flipped.
 */
#include "host/ui/meshes/UIMirror.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace gamehost {
namespace {

/// Drops every triangle with two corners in one place; the last triangle takes the place of each.
void RemoveIllegalVertices(std::vector<Vertex>& vertices) {
    const auto same = [](const Vertex& a, const Vertex& b) {
        const Vector3 apart = a.position - b.position;
        return glm::dot(apart, apart) < 1e-5f * 1e-5f;
    };
    // Vertices past the last full group of three belong to no triangle and are cut off.
    std::size_t end = vertices.size() - vertices.size() % 3;
    for (std::size_t i = 0; i < end;) {
        const Vertex* corner = &vertices[i];
        if (same(corner[0], corner[1]) || same(corner[1], corner[2]) || same(corner[0], corner[2])) {
            // The index stays where it is, because the triangle just moved in from the end has not
            // been tested yet.
            end -= 3;
            std::copy_n(vertices.begin() + static_cast<std::ptrdiff_t>(end), 3,
                        vertices.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            i += 3;
        }
    }
    vertices.resize(end);
}

/// Adds a copy of each vertex mirrored across the middle of the rectangle along `axis`.
void Mirror(std::vector<Vertex>& vertices, const Rect& rect, int axis) {
    const float middle = rect.Center()[axis];
    // Taken before the list grows, so that the copies are not mirrored in turn.
    const std::size_t count = vertices.size();
    vertices.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        Vertex copy = vertices[i];
        // In a rectangle from 0 to 100 the middle is 50, and a vertex at 20 gets a copy at 80.
        copy.position[axis] = 2 * middle - copy.position[axis];
        vertices.push_back(copy);
    }
}

/// Flips the low half of the rectangle along `axis` onto itself.
void Reverse(std::vector<Vertex>& vertices, const Rect& rect, int axis) {
    const float low = rect.Min()[axis], size = rect.Size()[axis];
    // For a low edge of 0 and a size of 100, a vertex at 10 goes to 40 and one at 50 goes to 0.
    // This holds only for vertices already squeezed into the low half.
    for (Vertex& vertex : vertices) vertex.position[axis] = 2 * low + size / 2 - vertex.position[axis];
}

/// Squeezes a coordinate towards the low edge.
float Halve(float low, float value) {
    return (low + value) / 2;
}

}  // namespace

void UIMirror::SetMirrorType(Type type) {
    if (std::exchange(m_Type, type) == type) return;
    if (const auto graphic = GetGraphic()) graphic->SetVerticesDirty();
}

void UIMirror::SetNativeSize() {
    const auto image = GetComponent<Image>();
    if (!image || !image->ActiveSprite()) return;
    const Vector2 size = image->ActiveSprite()->GetRect().Size() / image->PixelsPerUnit();
    RectTransform& rect = GetRectTransform();
    // With both anchors in one place the size delta is the size itself and no longer depends on
    // the parent. A sprite of 100 by 50 units then gives 200 by 50 for Horizontal and 200 by 100
    // for Quarter.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(size * Vector2(MirrorsX() ? 2 : 1, MirrorsY() ? 2 : 1));
    image->SetVerticesDirty();
}

void UIMirror::ModifyMesh(Geometry& mesh) {
    const auto image = GetComponent<Image>();
    if (!image || image->Type() == ImageType::Filled) return;
    // DrawTiled takes its tile size from the sprite and dereferences it unchecked, so a tiled
    // image without one must leave here.
    if (image->Type() == ImageType::Tiled && !image->ActiveSprite()) return;

    std::vector<Vertex> vertices;
    mesh.GetTriangles(vertices);
    const Rect rect = image->GetRect();
    switch (image->Type()) {
        case ImageType::Simple: DrawSimple(vertices, rect); break;
        case ImageType::Sliced: DrawSliced(vertices, rect, *image); break;
        default: DrawTiled(vertices, rect, *image); break;
    }
    mesh.SetTriangles(vertices);
}

void UIMirror::DrawSimple(std::vector<Vertex>& vertices, const Rect& rect) const {
    for (Vertex& vertex : vertices) {
        if (MirrorsX()) vertex.position.x = Halve(rect.x, vertex.position.x);
        if (MirrorsY()) vertex.position.y = Halve(rect.y, vertex.position.y);
    }
    ReverseAndMirror(vertices, rect);
}

void UIMirror::DrawSliced(std::vector<Vertex>& vertices, const Rect& rect, const Image& image) const {
    // Without a sprite there are no borders, and the image squeezes as a simple one does.
    const Sprite* sprite = image.ActiveSprite().Get();
    const Vector4 border = sprite ? sprite->Border() / image.PixelsPerUnit() : Vector4();
    // Borders that together exceed the rectangle shrink in proportion: 60 and 60 in a size of 80
    // give a low border of 60 * 80 / 120 = 40. The test against 0 keeps the division defined.
    const auto fitted = [](float low, float high, float size) {
        const float both = low + high;
        return both != 0 && both > size ? low * size / both : low;
    };
    const Vector2 lowBorder(fitted(border.x, border.z, rect.width), fitted(border.y, border.w, rect.height));
    const Vector2 centre = rect.Center();

    const auto squeeze = [&](float& value, int axis) {
        const float size = rect.Size()[axis];
        // A low border wider than half the rectangle leaves no room for the parts behind it, so
        // they collapse onto the centre. In a rectangle from 0 to 100 with a border of 60,
        // vertices at 60 and 100 both land on 50.
        if (lowBorder[axis] > size / 2 && value >= centre[axis])
            value = centre[axis];
        else if (value >= lowBorder[axis])
            value = Halve(rect.Min()[axis], value);
    };
    for (Vertex& vertex : vertices) {
        if (MirrorsX()) squeeze(vertex.position.x, 0);
        if (MirrorsY()) squeeze(vertex.position.y, 1);
    }
    // Triangles that collapsed above go before mirroring, which would otherwise double them.
    RemoveIllegalVertices(vertices);
    ReverseAndMirror(vertices, rect);
}

void UIMirror::ReverseAndMirror(std::vector<Vertex>& vertices, const Rect& rect) const {
    // Reversing comes first, while the vertices still lie in the low half; after mirroring they
    // span the whole rectangle.
    if (m_IsReverse) {
        if (MirrorsX()) Reverse(vertices, rect, 0);
        if (MirrorsY()) Reverse(vertices, rect, 1);
    }
    if (MirrorsX()) Mirror(vertices, rect, 0);
    // Works on the list the first mirror has already doubled, so for Quarter 6 vertices become 12
    // and then 24.
    if (MirrorsY()) Mirror(vertices, rect, 1);
}

void UIMirror::DrawTiled(std::vector<Vertex>& vertices, const Rect& rect, const Image& image) const {
    const Sprite& sprite = *image.ActiveSprite();
    const Rect inner = sprite.InnerUv();
    const Vector2 tile = sprite.GetRect().Size() / image.PixelsPerUnit();
    const auto flip = [&](Vertex& vertex, int axis) {
        // Reflects within the sprite's inner texture area: between 0.25 and 0.75, a coordinate of
        // 0.25 becomes 0.75.
        vertex.uv[axis] = inner.Min()[axis] + (inner.Max()[axis] - vertex.uv[axis]);
    };
    // Flips every tile once, so the loop below turns the odd ones back and the even ones stay
    // flipped.
    if (m_IsReverse) {
        for (Vertex& vertex : vertices) {
            if (MirrorsX()) flip(vertex, 0);
            if (MirrorsY()) flip(vertex, 1);
        }
    }

    for (std::size_t i = 0; i + 3 <= vertices.size(); i += 3) {
        Vertex* corner = &vertices[i];
        const Vector2 low = glm::min(glm::min(Vector2(corner[0].position), Vector2(corner[1].position)),
                                     Vector2(corner[2].position));
        const Vector2 high = glm::max(glm::max(Vector2(corner[0].position), Vector2(corner[1].position)),
                                      Vector2(corner[2].position));
        // The middle of the triangle's box tells which tile it is in; its corners may lie on the
        // line between two tiles.
        const Vector2 centre = (low + high) / 2.0f;
        for (int axis = 0; axis < 2; ++axis) {
            if (!(axis == 0 ? MirrorsX() : MirrorsY()) || !(tile[axis] > 0)) continue;
            // With a low edge of -100 and tiles of 50, a centre at -25 gives floor(75 / 50) = 1,
            // an odd column, which is flipped.
            const float column = std::floor((centre[axis] - rect.Min()[axis]) / tile[axis]);
            if (std::fmod(column, 2.0f) != 1) continue;
            for (int k = 0; k < 3; ++k) flip(corner[k], axis);
        }
    }
}

void UIMirror::Describe(Fields& fields) {
    GraphicModifier::Describe(fields);
    fields("m_Type", m_Type);
    fields("m_IsReverse", m_IsReverse);
}

}  // namespace gamehost
