/*
 * Appends the quads and triangles of sliced, tiled and partly filled images to a mesh. Slicing
 * cuts both axes into strips and crosses them. Fills work in fractions of the rectangle, applied
 * alike to positions and texture coordinates, so the picture is cropped and not squeezed.
 */
#include "engine/ui/ImageMesh.h"

namespace gamehost {
namespace {

/// Beyond this many along an axis, tiles grow instead.
constexpr int kMaxTiles = 128;

/// A stretch of one axis, and the texture coordinates that it shows.
struct Strip {
    float from, to;
    float uvFrom, uvTo;
    bool isMiddle;
};

std::vector<Strip> StripsAlong(Axis axis, const ImageMesh& image, Vector4 border, const Rect& innerUv,
                               float tile) {
    // Borders that do not fit shrink together.
    const float fit = std::min(1.0f, image.rect.Size()[axis] / (border[axis] + border[axis + 2]));
    // With borders of 20 and 20 on a length of 30, `fit` is 0.75: each takes 15, and the middle is
    // empty.
    const float from = image.rect.Min()[axis] + border[axis] * fit;
    const float to = image.rect.Max()[axis] - border[axis + 2] * fit;
    const float uvFrom = innerUv.Min()[axis];
    const float uvTo = innerUv.Max()[axis];

    std::vector<Strip> strips = {{image.rect.Min()[axis], from, image.uv.Min()[axis], uvFrom, false}};
    // Without a tile size one strip spans the middle. Otherwise a length of 1000 raises tiles of 2
    // to 7.8125, so that 128 of them still cover it.
    tile = tile > 0 ? std::max(tile, (to - from) / kMaxTiles) : to - from;
    for (int i = 0; i < kMaxTiles; ++i) {
        const float start = from + tile * static_cast<float>(i);
        const float end = std::min(start + tile, to);
        // Stops at the end of the middle, ignoring a sliver left by rounding.
        if (!(end - start > tile / 1000) || !(tile > 0)) break;
        // A cut tile shows the matching part of the texture: a middle of 25 with tiles of 10 gives
        // 10, 10 and 5, the last with half the coordinates.
        strips.push_back({start, end, uvFrom, std::lerp(uvFrom, uvTo, (end - start) / tile), true});
    }
    strips.push_back({to, image.rect.Max()[axis], uvTo, image.uv.Max()[axis], false});
    // Missing borders leave strips without length, which would make empty quads.
    std::erase_if(strips, [](const Strip& strip) { return !(strip.to > strip.from); });
    return strips;
}

Vector2 PointOf(const Rect& rect, Vector2 fraction) {
    return rect.Min() + rect.Size() * fraction;
}

}  // namespace

void ImageMesh::AddSlices(Vector4 border, const Rect& innerUv, Vector2 tile, bool withCenter) const {
    const std::vector<Strip> rows = StripsAlong(kAxisY, *this, border, innerUv, tile.y);
    for (const Strip& x : StripsAlong(kAxisX, *this, border, innerUv, tile.x)) {
        for (const Strip& y : rows) {
            if (x.isMiddle && y.isMiddle && !withCenter) continue;
            mesh.AppendQuad(Rect::Between({x.from, y.from}, {x.to, y.to}),
                            Rect::Between({x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}), color);
        }
    }
}

void ImageMesh::AddLinearFill(FillOrigin origin, float amount) const {
    if (amount <= 0) return;
    // The edge opposite the origin moves: from the right with 0.25, x runs from 0.75 to 1.
    const Vector2 min(origin == FillOrigin::Right ? 1 - amount : 0, origin == FillOrigin::Top ? 1 - amount : 0);
    const Vector2 max(origin == FillOrigin::Left ? amount : 1, origin == FillOrigin::Bottom ? amount : 1);
    mesh.AppendQuad(Rect::Between(PointOf(rect, min), PointOf(rect, max)),
                    Rect::Between(PointOf(uv, min), PointOf(uv, max)), color);
}

void ImageMesh::AddRadialFill(FillOrigin origin, float amount, bool clockwise) const {
    const auto vertexAt = [this](Vector2 fraction) {
        return Vertex{{PointOf(rect, fraction), 0}, color, PointOf(uv, fraction)};
    };
    const auto edgeAfter = [&](float degrees) {
        // Relies on the order of `FillOrigin`: left is 180 degrees, top 90, right 0 and bottom
        // -90.
        const float angle = glm::radians(180 - 90 * static_cast<float>(origin) + (clockwise ? -degrees : degrees));
        const Vector2 direction(std::cos(angle), std::sin(angle));
        // Dividing by the larger component pushes the point from the circle out to the square: at
        // 45 degrees both become 1, which is the corner.
        return vertexAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    // In eighths of a turn, so that no triangle cuts a corner.
    constexpr std::uint32_t kTriangle[] = {0, 1, 2};
    const float sweep = amount * 360;
    // Starting from the middle of an edge, steps of 45 degrees land on the corners. An amount of
    // 0.3 sweeps 108 degrees, as 45, 45 and 18; an amount of 0 adds nothing.
    for (int eighth = 0; static_cast<float>(eighth) * 45 < sweep; ++eighth) {
        const float from = static_cast<float>(eighth) * 45;
        const Vertex corners[] = {vertexAt(Vector2(0.5f)), edgeAfter(from), edgeAfter(std::min(from + 45, sweep))};
        mesh.Append(corners, kTriangle);
    }
}

}  // namespace gamehost
