#pragma once

#include "engine/ui/UIComponent.h"
#include "engine/ui/events/PointerEventData.h"

namespace gamehost {

/// For a component that narrows down where the graphics at and below its object can be hit.
class RaycastFilter {
public:
    /// The camera is null for an overlay canvas.
    virtual bool IsRaycastLocationValid(Vector2 pixel, const Camera* camera) const = 0;

protected:
    ~RaycastFilter() = default;
};

/// Lets pointers hit the graphics of the canvas on its object, and of the canvases nested in it that do not sort
/// on their own.
class GraphicRaycaster final : public UIComponent {
public:
    /// The topmost first.
    std::vector<RaycastResult> Raycast(Vector2 pixel) const;
};

}  // namespace gamehost
