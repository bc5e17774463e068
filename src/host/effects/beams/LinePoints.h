#pragma once

#include <span>

#include "engine/render/LineRenderer.h"
#include "engine/scene/Transform.h"

namespace gamehost {

/// Hands points of the world to a line, which draws in its object's space. When their number stays, the line
/// keeps its list, so a line redrawn each frame allocates nothing.
inline void PlaceLinePoints(LineRenderer& line, std::span<const Vector3> world) {
    const Matrix4 toLocal = line.GetTransform().WorldToLocal();
    const auto local = [&](Vector3 point) { return Vector3(toLocal * Vector4(point, 1)); };
    if (line.PositionCount() != std::ssize(world)) {
        std::vector<Vector3> points;
        points.reserve(world.size());
        for (const Vector3 point : world) points.push_back(local(point));
        return line.SetPositions(std::move(points));
    }
    for (int i = 0; i < std::ssize(world); ++i) line.SetPosition(i, local(world[i]));
}

}  // namespace gamehost
