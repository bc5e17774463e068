#include "bindings/engine/BindEngineEvent.h"
#include "engine/render/Camera.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/events/GraphicRaycaster.h"

namespace gamehost {
namespace {

void BindEventData(const Module& events) {
    events
        .Struct<RaycastResult>("RaycastResult")
        // The object of the graphic that was hit; nil for a miss.
        .Getter<&RaycastResult::Target>("Target")
        // The camera of the canvas that was hit; nil for an overlay canvas.
        .Getter<&RaycastResult::EventCamera>("EventCamera");

    events.Class<BaseEventData>("BaseEventData");
    events
        .Class<PointerEventData, BaseEventData>("PointerEventData")
        // A blank pointer at (0, 0), for handing to a handler by hand.
        .Constructor<>()
        // The finger's number, or 0 for the mouse.
        .Field<&PointerEventData::PointerId>("PointerId")
        // Where it is, in screen pixels from the bottom left.
        .Field<&PointerEventData::Position>("Position")
        // How far it moved since its last event, in pixels.
        .Field<&PointerEventData::Delta>("Delta")
        // Where it was pressed, in screen pixels.
        .Field<&PointerEventData::PressPosition>("PressPosition")
        // How far the wheel turned, across and up, during a scroll event; zero otherwise.
        .Field<&PointerEventData::ScrollDelta>("ScrollDelta")
        // Whether the release can still be a click; a handler may clear it, and a drag that another object takes
        // does.
        .Field<&PointerEventData::EligibleForClick>("EligibleForClick")
        // Whether a drag waits until the pointer has moved `EventSystem.DragThreshold` pixels; cleared before the
        // drag begins, the drag begins with the first movement. Set again at each press.
        .Field<&PointerEventData::UseDragThreshold>("UseDragThreshold")
        // The presses on the same target in a row, each within 0.3 seconds of the one before: 2 for a double
        // click.
        .Getter<&PointerEventData::ClickCount>("ClickCount")
        // Whether the press has become a drag.
        .Getter<&PointerEventData::Dragging>("Dragging")
        // The topmost graphic under the pointer now.
        .Getter<&PointerEventData::CurrentHit>("CurrentHit")
        // The topmost graphic that was under the pointer when it was pressed.
        .Getter<&PointerEventData::PressHit>("PressHit")
        // The object whose handler took the press; nil when none did, once released, or once another object
        // took the drag.
        .Getter<&PointerEventData::Pressed>("Pressed")
        // The object whose handler takes the drag; nil when none does, or once released.
        .Getter<&PointerEventData::Dragged>("Dragged");
}

}  // namespace

void BindEventSystem(Module& globals) {
    const Module events = globals.Open("Engine.EventSystems");
    BindEventData(events);

    events
        .Library("EventSystem")
        // (pixel) The graphics under a point of the screen, on every canvas that has a ray caster, the topmost
        // first.
        .Method<&EventSystem::RaycastAll>("RaycastAll")
        // Whether a finger, or the mouse while it hovers, is over a graphic that can be hit, for a game that must
        // not take such a touch as meant for its world.
        .Method<&EventSystem::IsPointerOverUI>("IsPointerOverUI")
        // The selected object; nil for none. Writing it sends the old one a deselect event and the new one a
        // select event.
        .Property<&EventSystem::Selected, &EventSystem::SetSelected>("Selected")
        // Whether touches and the mouse reach the UI; switching it off cancels the presses under way.
        .Field<&EventSystem::Enabled>("Enabled")
        // The pixels that a pointer must move before a press becomes a drag; 10 by default.
        .Field<&EventSystem::DragThreshold>("DragThreshold");

    events.Enum<EventType>("EventType");
    events
        .Class<EventTrigger, Behaviour>("EventTrigger")
        // (type) The event raised for that kind of pointer event, made if there is none; from then on that kind
        // stops at this object instead of going on to the objects above it.
        .Method<&EventTrigger::On>("On")
        // Drops every event, listeners and wired calls alike, so that the trigger takes no kind of event.
        .Method<&EventTrigger::Clear>("Clear");
    BindEngineEvent<EventTrigger::Event>(events, "EventTrigger.TriggerEvent");

    globals
        .Class<GraphicRaycaster, UIComponent>("Engine.UI.GraphicRaycaster")
        // (pixel) The graphics of its canvas, and of those nested in it that do not sort on their own, under a
        // point of the screen, the topmost first; only raycast targets that no group or filter blocks count.
        .Method<&GraphicRaycaster::Raycast>("Raycast");
}

}  // namespace gamehost
