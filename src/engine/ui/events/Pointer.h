#pragma once

#include <vector>

#include "engine/ui/events/PointerEventData.h"

namespace gamehost {

/// Turns what one finger does into events.
class Pointer {
public:
    Pointer(int id, Vector2 position);

    /// Also for a pointer that stands still, since things may move beneath it.
    void MoveTo(Vector2 position);
    void Press(Vector2 position);
    void Release();
    /// Ends a press without a click or a drop.
    void Cancel();
    void Scroll(Vector2 delta);
    /// It no longer hovers over anything.
    void Leave();

private:
    void Hover(SceneObject* target);
    void ContinueDrag();
    void EndPress(bool completed);

    std::shared_ptr<PointerEventData> m_data = std::make_shared<PointerEventData>();
    /// From the graphic upwards.
    std::vector<Handle<SceneObject>> m_hovered;
    Handle<SceneObject> m_clickTarget;
    double m_pressTime = 0;
    bool m_down = false;
};

}  // namespace gamehost
