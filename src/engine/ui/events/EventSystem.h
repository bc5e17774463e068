#pragma once

#include <vector>

#include "engine/ui/events/PointerEventData.h"

namespace gamehost {

/// Turns each frame's touches, of which the mouse is one, into the events of EventHandlers.h. It needs no object
/// in the scene.
class EventSystem {
public:
    /// Switching it off cancels the presses that are under way.
    static inline bool Enabled = true;
    /// Pixels that a pointer must move before it drags.
    static inline float DragThreshold = 10;

    static Handle<SceneObject> Selected();
    /// Null selects nothing.
    static void SetSelected(SceneObject* object);

    /// The graphics under a pixel, on all canvases that have a ray caster, the topmost first.
    static std::vector<RaycastResult> RaycastAll(Vector2 pixel);
    /// The topmost, or an empty result.
    static RaycastResult Raycast(Vector2 pixel);
    /// Whether any pointer is over a graphic, for a game that must not take such a touch as meant for its world.
    static bool IsPointerOverUI();

    /// For the main loop, after the frame's input is read.
    static void Process();
};

}  // namespace gamehost
