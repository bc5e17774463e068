#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace gamehost {

class Camera;

/// What every event carries. Always made as a shared pointer, since scripts may keep it.
class BaseEventData : public std::enable_shared_from_this<BaseEventData> {
public:
    virtual ~BaseEventData() = default;
};

/// A graphic under a point of the screen.
struct RaycastResult {
    Handle<SceneObject> Target;
    /// None for an overlay canvas.
    Handle<Camera> EventCamera;
};

/// One finger, or the mouse, for as long as it is followed. Positions are screen pixels from the bottom left.
class PointerEventData final : public BaseEventData {
public:
    std::shared_ptr<PointerEventData> Shared() {
        return std::static_pointer_cast<PointerEventData>(shared_from_this());
    }

    int PointerId = 0;
    Vector2 Position{};
    /// Since the pointer's last event.
    Vector2 Delta{};
    Vector2 PressPosition{};
    Vector2 ScrollDelta{};
    /// 2 for a double click.
    int ClickCount = 0;
    bool Dragging = false;
    /// A handler may clear it, so that the release is no click.
    bool EligibleForClick = false;
    /// A handler may clear it before the drag begins, so that it begins with the first movement.
    bool UseDragThreshold = true;

    /// The topmost hit now, and at the press.
    RaycastResult CurrentHit;
    RaycastResult PressHit;
    /// The objects whose handlers took the press and take the drag.
    Handle<SceneObject> Pressed;
    Handle<SceneObject> Dragged;
};

}  // namespace gamehost
