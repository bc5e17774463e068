/*
 * Sums the finger's movement between frames and hands it to the axes once a frame.
 */
#include "engine/ui/touch/TouchPad.h"

namespace gamehost {

void TouchPad::OnDrag(PointerEventData& pointer) {
    isOnDrag = true;
    m_moved += pointer.Delta / ScaleFactor();
}

void TouchPad::OnEndDrag(PointerEventData&) {
    isOnDrag = false;
}

void TouchPad::Describe(Fields& fields) {
    TouchBase::Describe(fields);
    fields("sensitivity", sensitivity);
}

void TouchPad::UpdateState() {
    // Clearing the sum keeps old movement from counting twice; 5 units at sensitivity 0.1 give
    // 0.5.
    const Vector2 input = std::exchange(m_moved, {}) * sensitivity;
    UpdateAxes(input);
}

}  // namespace gamehost
