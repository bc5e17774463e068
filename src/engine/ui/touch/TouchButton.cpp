/*
 * Drives the button's three events from one pressed flag, which a pointer sets, each activated
 * frame reads, and a release clears.
 */
#include "engine/ui/touch/TouchButton.h"

namespace gamehost {

void TouchButton::OnPointerDown(PointerEventData&) {
    if (!isActivated) return;
    m_pressed = true;
    onDown.Invoke();
}

void TouchButton::OnPointerUp(PointerEventData&) {
    // A release without a counted press, or after OnDisable cleared the flag, stays silent.
    if (!std::exchange(m_pressed, false)) return;
    onUp.Invoke();
}

void TouchButton::Describe(Fields& fields) {
    TouchBase::Describe(fields);
    fields("onDown", onDown);
    fields("onPressed", onPressed);
    fields("onUp", onUp);
}

void TouchButton::UpdateState() {
    if (m_pressed) onPressed.Invoke();
}

}  // namespace gamehost
