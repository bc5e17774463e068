#pragma once

#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/touch/TouchBase.h"

namespace gamehost {

/// An area of the screen that turns the finger's movement into its axes: each unit of the canvas that the finger
/// moves in a frame adds `sensitivity` to the input of that frame.
class TouchPad : public TouchBase, public DragHandler {
public:
    float sensitivity = 0.1f;

    void OnDrag(PointerEventData& pointer) override;
    void OnEndDrag(PointerEventData& pointer) override;
    void Describe(Fields& fields) override;

protected:
    void UpdateState() override;

private:
    Vector2 m_moved{};
};

}  // namespace gamehost
