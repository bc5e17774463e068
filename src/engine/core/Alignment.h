#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace gamehost {

/// The nine places in a rectangle, in reading order.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) for the bottom left to (1, 1) for the top right.
inline Vector2 FractionOf(Alignment alignment) {
    const int place = std::clamp(static_cast<int>(alignment), 0, 8);
    return Vector2(place % 3, 2 - place / 3) / 2.0f;
}

}  // namespace gamehost
