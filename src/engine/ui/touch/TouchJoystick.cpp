/*
 * Stores the thumb's offset as pointer events come in and turns it into axis values once a frame.
 * UpdateState divides the offset by the radius, feeds the axes, and derives the move events from
 * the change between the last value and the new one.
 */
#include "engine/ui/touch/TouchJoystick.h"

namespace gamehost {

void TouchJoystick::OnPointerDown(PointerEventData&) {
    onTouchStart.Invoke();
}

void TouchJoystick::OnPointerUp(PointerEventData&) {
    isOnDrag = false;
    m_thumbPosition = {};
    if (thumb) thumb->SetAnchoredPosition({});
    onTouchUp.Invoke();
}

void TouchJoystick::OnDrag(PointerEventData& pointer) {
    isOnDrag = true;
    // Measured from where the finger went down, so a press off the centre does not make the thumb
    // jump.
    Vector2 moved = (pointer.Position - pointer.PressPosition) / ScaleFactor();
    // An axis that is off keeps the thumb on the other.
    if (!axisX->enable) moved.x = 0;
    if (!axisY->enable) moved.y = 0;
    m_thumbPosition = ClampToRadius(moved, GetRadius());
    if (thumb) thumb->SetAnchoredPosition(m_thumbPosition);
}

void TouchJoystick::Describe(Fields& fields) {
    TouchBase::Describe(fields);
    fields("thumb", thumb);
    fields("onMoveStart", onMoveStart);
    fields("onMove", onMove);
    fields("onMoveEnd", onMoveEnd);
    fields("onTouchStart", onTouchStart);
    fields("onTouchUp", onTouchUp);
}

void TouchJoystick::UpdateState() {
    const float radius = GetRadius();
    const Vector2 input = radius > 0 ? m_thumbPosition / radius : Vector2();
    UpdateAxes(input);
    const Vector2 value(axisX->Value(), axisY->Value());
    const Vector2 previous = std::exchange(m_previous, value);
    // The axis values are compared, not the thumb, so keys start a move too, and with inertia the
    // end waits until the value has fallen to 0.
    if (value != Vector2() && previous == Vector2()) onMoveStart.Invoke();
    if (value != Vector2()) onMove.Invoke(value);
    if (value == Vector2() && previous != Vector2()) onMoveEnd.Invoke();
}

}  // namespace gamehost
