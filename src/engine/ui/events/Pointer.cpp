/*
 * Follows one pointer and sends the events that its movements, presses and releases give rise to.
 * All steps share one `PointerEventData`, so a flag that a handler changes, such as
 * `EligibleForClick`, affects the steps after it. `Press` picks the targets, `MoveTo` refreshes
 * the hit and drives hovering and dragging, and `EndPress` serves both release and cancellation. A
 * release is judged by the hit of the last `MoveTo`, so move the pointer before releasing it.
 */
#include "engine/ui/events/Pointer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/events/EventDispatch.h"
#include "engine/ui/events/EventSystem.h"

namespace gamehost {
namespace {

constexpr double kDoubleClickSeconds = 0.3;

}  // namespace

Pointer::Pointer(int id, Vector2 position) {
    m_data->PointerId = id;
    m_data->Position = position;
}

void Pointer::MoveTo(Vector2 position) {
    m_data->Delta = position - std::exchange(m_data->Position, position);
    m_data->CurrentHit = EventSystem::Raycast(position);
    Hover(m_data->CurrentHit.Target.Get());
    if (m_down && m_data->Delta != Vector2(0)) ContinueDrag();
}

void Pointer::Press(Vector2 position) {
    // A second press without a release in between ends the first one without a click.
    Cancel();
    PointerEventData& data = *m_data;
    // Set ahead of `MoveTo`, so that the jump to the new place gives a `Delta` of zero. `m_down`
    // follows after it for the same reason: arriving is not dragging.
    data.Position = position;
    MoveTo(position);
    m_down = true;

    SceneObject* hit = data.CurrentHit.Target.Get();
    SceneObject* clickTarget = FindEventTarget(hit, EventType::PointerClick);
    // Measured from press to press on the same click target. Presses at 0, 0.2 and 0.4 seconds
    // count 1, 2 and 3; one at 0.8 starts again at 1.
    const bool again =
        clickTarget == m_clickTarget.Get() && Time::UnscaledNow() - m_pressTime < kDoubleClickSeconds;
    m_clickTarget = clickTarget;
    m_pressTime = Time::UnscaledNow();

    data.ClickCount = again ? data.ClickCount + 1 : 1;
    data.PressPosition = data.Position;
    data.PressHit = data.CurrentHit;
    data.EligibleForClick = true;
    data.UseDragThreshold = true;
    data.Pressed = FindEventTarget(hit, EventType::PointerDown);
    data.Dragged = FindEventTarget(hit, EventType::Drag);

    EventSystem::SetSelected(FindEventTarget(hit, EventType::Select));
    SendEvent(data.Pressed.Get(), EventType::PointerDown, data);
    SendEvent(data.Dragged.Get(), EventType::PrepareDrag, data);
}

void Pointer::Release() {
    EndPress(true);
}

void Pointer::Cancel() {
    EndPress(false);
}

void Pointer::Scroll(Vector2 delta) {
    m_data->ScrollDelta = delta;
    SendEvent(FindEventTarget(m_data->CurrentHit.Target.Get(), EventType::Scroll), EventType::Scroll, *m_data);
    // The data outlives the event, so the amount is cleared lest later events carry it too.
    m_data->ScrollDelta = {};
}

void Pointer::Leave() {
    m_data->CurrentHit = {};
    Hover(nullptr);
}

// An object counts as hovered while the pointer is over it or anything below it. Moving from one
// button to another in the same panel sends an exit to the first and an enter to the second, but
// nothing to the panel.
void Pointer::Hover(SceneObject* target) {
    std::vector<Handle<SceneObject>> now;
    for (; target; target = target->Parent()) now.emplace_back(target);
    // Replaced before anything is sent, so a handler that leads back here compares with the new
    // state.
    const std::vector<Handle<SceneObject>> before = std::exchange(m_hovered, now);

    const auto tell = [this](const auto& objects, const auto& except, EventType type) {
        for (const Handle<SceneObject>& object : objects)
            if (std::ranges::find(except, object) == except.end()) SendEvent(object.Get(), type, *m_data);
    };
    tell(before, now, EventType::PointerExit);
    tell(now, before, EventType::PointerEnter);
}

void Pointer::ContinueDrag() {
    PointerEventData& data = *m_data;
    if (!data.Dragged) return;
    if (!data.Dragging) {
        // With a threshold of 10, a pointer 9 pixels from its press waits and one at 10 begins to
        // drag.
        if (data.UseDragThreshold && glm::distance(data.Position, data.PressPosition) < EventSystem::DragThreshold)
            return;
        data.Dragging = true;
        // A drag that something else takes, as a list does from its buttons, ends the press.
        if (m_clickTarget != data.Dragged) data.EligibleForClick = false;
        if (data.Pressed != data.Dragged)
            SendEvent(std::exchange(data.Pressed, {}).Get(), EventType::PointerUp, data);
        SendEvent(data.Dragged.Get(), EventType::BeginDrag, data);
    }
    SendEvent(data.Dragged.Get(), EventType::Drag, data);
}

void Pointer::EndPress(bool completed) {
    // Cleared first, so a repeated call, even from a handler below, does nothing.
    if (!std::exchange(m_down, false)) return;
    PointerEventData& data = *m_data;
    SendEvent(data.Pressed.Get(), EventType::PointerUp, data);

    // A cancelled press has no hit, which keeps it from ending in a click or a drop.
    SceneObject* hit = completed ? data.CurrentHit.Target.Get() : nullptr;
    // The graphics may differ as long as they lead to the same target: a press on a button's label
    // and a release on its icon is a click.
    if (data.EligibleForClick && FindEventTarget(hit, EventType::PointerClick) == m_clickTarget.Get())
        SendEvent(m_clickTarget.Get(), EventType::PointerClick, data);
    if (data.Dragging) {
        SendEvent(FindEventTarget(hit, EventType::Drop), EventType::Drop, data);
        SendEvent(data.Dragged.Get(), EventType::EndDrag, data);
    }
    data.Pressed = data.Dragged = nullptr;
    data.Dragging = data.EligibleForClick = false;
}

}  // namespace gamehost
