/*
 * Turns a line of points into a flat band of triangles. AppendStrip walks the points once,
 * carrying the last kept point and the direction into the current one, and adds a left and a right
 * vertex for each point it keeps. MeasureAlong fills in the points' u, which AppendStrip copies
 * into the vertices, so it has to run first where u should follow the length.
 */
#include "engine/render/Strip.h"

namespace gamehost {
namespace {

constexpr float kSame = 1e-6f;
/// How much wider than itself a band may grow at a sharp corner.
constexpr float kMaxMitre = 4;

/// To the left of a way along `direction`, in the xy plane.
Vector3 LeftOf(Vector3 direction) {
    return glm::cross(Vector3(0, 0, 1), direction);
}

}  // namespace

void AppendStrip(Geometry& geometry, std::span<const StripPoint> points) {
    // Directions and distances ignore z, so two points that differ only in z count as one; a kept
    // point's vertices still have its z.
    const auto flat = [](Vector3 v) { return Vector3(v.x, v.y, 0); };
    const auto apart = [&](const StripPoint& a, const StripPoint& b) {
        return glm::length(flat(b.position - a.position)) > kSame;
    };
    const auto nextApart = [&](std::size_t from) -> const StripPoint* {
        for (std::size_t i = from + 1; i < points.size(); ++i)
            if (apart(points[from], points[i])) return &points[i];
        return nullptr;
    };
    // Once some point lies apart from the first, the first direction below can be normalized
    // without dividing by zero.
    if (points.empty() || !nextApart(0)) return;

    std::vector<Vertex>& vertices = geometry.EditVertices();
    std::vector<std::uint32_t>& indices = geometry.EditIndices();
    const auto first = static_cast<std::uint32_t>(vertices.size());
    std::uint32_t kept = 0;
    const StripPoint* previous = nullptr;
    Vector3 inDirection{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const StripPoint& point = points[i];
        if (previous && !apart(*previous, point)) continue;
        const StripPoint* following = nextApart(i);
        // The last point has nothing to turn towards and keeps the direction it was reached by,
        // which ends the band squarely.
        const Vector3 outDirection =
            following ? glm::normalize(flat(following->position - point.position)) : inDirection;
        if (!previous) inDirection = outDirection;

        Vector3 left = LeftOf(inDirection) + LeftOf(outDirection);
        float stretch = 1;
        if (glm::length(left) > kSame) {
            left = glm::normalize(left);
            // The corner's side lies midway between the two normals and must grow by 1 / cos(half
            // the turn) to keep the band's width. A turn of 90 degrees gives 1 / 0.707, about
            // 1.41; beyond some 151 degrees the limit of 4 holds.
            stretch = std::min(1 / std::max(glm::dot(left, LeftOf(outDirection)), 1 / kMaxMitre), kMaxMitre);
        } else {
            // Turning straight back: the band folds over.
            left = LeftOf(inDirection);
        }
        const Vector3 side = left * (point.width / 2 * stretch);
        const Color32 color = Color32::From(point.color);
        vertices.push_back({point.position + side, color, {point.u, 0}});
        vertices.push_back({point.position - side, color, {point.u, 1}});
        if (kept > 0) {
            const std::uint32_t a = first + (kept - 1) * 2;
            // Even offsets are left vertices and odd ones right. The first six indices are the two
            // triangles of one face, the other six the same in reverse order, so that culling
            // either side leaves one visible.
            const std::uint32_t quad[] = {a, a + 2, a + 3, a + 3, a + 1, a, a, a + 1, a + 3, a + 3, a + 2, a};
            indices.insert(indices.end(), std::begin(quad), std::end(quad));
        }
        ++kept;
        previous = &point;
        inDirection = outDirection;
    }
}

// Lengths here include z. Points at distances of 1 and then 3 get 0, 0.25 and 1.
void MeasureAlong(std::span<StripPoint> points) {
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += glm::distance(points[i - 1].position, points[i].position);
    float walked = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) walked += glm::distance(points[i - 1].position, points[i].position);
        points[i].u = total > 0 ? walked / total : 0;
    }
}

}  // namespace gamehost
