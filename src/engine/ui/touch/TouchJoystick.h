#pragma once

#include "engine/scene/EngineEvent.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/touch/TouchBase.h"

namespace gamehost {

/// A plain on-screen stick: its thumb follows the finger within half the control's width, and its axes give
/// the thumb's offset over that radius.
class TouchJoystick : public TouchBase, public PressHandler, public DragHandler {
public:
    struct OnMoveStartHandler : EngineEvent<> {};
    struct OnMoveHandler : EngineEvent<Vector2> {};
    struct OnMoveEndHandler : EngineEvent<> {};
    struct OnTouchStartHandler : EngineEvent<> {};
    struct OnTouchUpHandler : EngineEvent<> {};

    Handle<RectTransform> thumb;

    OnMoveStartHandler onMoveStart;
    /// With the axis values, each frame while they are not both 0.
    OnMoveHandler onMove;
    OnMoveEndHandler onMoveEnd;
    OnTouchStartHandler onTouchStart;
    OnTouchUpHandler onTouchUp;

    float GetRadius() const { return GetRect().width / 2; }
    /// In the units of the canvas.
    Vector2 ThumbPosition() const { return m_thumbPosition; }

    void OnPointerDown(PointerEventData& pointer) override;
    void OnPointerUp(PointerEventData& pointer) override;
    void OnDrag(PointerEventData& pointer) override;
    void Describe(Fields& fields) override;

protected:
    void UpdateState() override;

private:
    Vector2 m_thumbPosition{};
    Vector2 m_previous{};
};

}  // namespace gamehost
