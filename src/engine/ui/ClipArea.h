#pragma once

#include "engine/core/Math.h"

namespace gamehost {

/// Where graphics may show, in the local space of their root canvas. An empty one hides them.
struct ClipArea {
    Rect rect;
    /// How far inside the edges they fade.
    Vector2 softness{};

    bool Shows(const Rect& bounds) const { return rect.width > 0 && rect.height > 0 && rect.Overlaps(bounds); }

    /// What it has in common with another, if there is one.
    ClipArea Within(const std::optional<ClipArea>& other) const {
        if (!other) return *this;
        const Vector2 min = glm::max(rect.Min(), other->rect.Min());
        const Vector2 max = glm::min(rect.Max(), other->rect.Max());
        return {Rect::Between(min, glm::max(min, max)), glm::max(softness, other->softness)};
    }

    bool operator==(const ClipArea&) const = default;
};

/// The same area with sizes of at least 0: a negative size reaches back from the corner.
inline Rect Upright(const Rect& rect) {
    return Rect::Between(glm::min(rect.Min(), rect.Max()), glm::max(rect.Min(), rect.Max()));
}

}  // namespace gamehost
