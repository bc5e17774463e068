#pragma once

#include "engine/core/Math.h"

namespace gamehost {

/// What a clipper of its own choosing clips: it hands the clippable a rectangle in the local space of the root
/// canvas at each update of the canvases. The rectangle holds besides the masks above the clippable.
class Clippable {
public:
    /// An invalid one clips nothing.
    virtual void SetClipRect(const Rect& rect, bool valid) = 0;
    /// How far inside the edges of the rectangle it fades, along x and y; at least 0.
    virtual void SetClipSoftness(Vector2 softness) = 0;
    /// Hides it while the rectangle is invalid or misses it; otherwise shows it again.
    virtual void Cull(const Rect& rect, bool valid) = 0;
    /// Whether it moved, or its rectangle changed, since it was last culled.
    virtual bool HasMoved() const = 0;
    /// Ends whatever clippers did: no rectangle, no softness, not culled.
    virtual void ReleaseClip() = 0;

protected:
    Clippable() = default;
    ~Clippable() = default;
};

}  // namespace gamehost
