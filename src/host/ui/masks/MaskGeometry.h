#pragma once

#include "engine/ui/RectTransform.h"

// What the soft masks hand their shaders about rectangles.

namespace gamehost {

/// Minimum x, minimum y, maximum x, maximum y.
inline Vector4 CornersOf(const Rect& rect) {
    return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
}

/// Where `rect` lies in the unit square of `within`, from their corners in the world: scale x, scale y, offset x,
/// offset y.
inline Vector4 PlaceWithin(const RectTransform& rect, const RectTransform& within) {
    const auto mask = rect.WorldCorners();
    const auto back = within.WorldCorners();
    const Vector2 size = Vector2(back[2] - back[0]);
    return {Vector2(mask[2] - mask[0]) / size, Vector2(mask[0] - back[0]) / size};
}

}  // namespace gamehost
