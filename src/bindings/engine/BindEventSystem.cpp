#include "bindings/engine/BindEngineEvent.h"
#include "engine/render/Camera.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/events/GraphicRaycaster.h"

namespace gamehost {
namespace {

void BindEventData(const Module& events) {
    events.Struct<RaycastResult>("RaycastResult")
        .Getter<&RaycastResult::Target>("Target")
        .Getter<&RaycastResult::EventCamera>("EventCamera");

    events.Class<BaseEventData>("BaseEventData");
    events.Class<PointerEventData, BaseEventData>("PointerEventData")
        .Constructor<>()
        .Field<&PointerEventData::PointerId>("PointerId")
        .Field<&PointerEventData::Position>("Position")
        .Field<&PointerEventData::Delta>("Delta")
        .Field<&PointerEventData::PressPosition>("PressPosition")
        .Field<&PointerEventData::ScrollDelta>("ScrollDelta")
        .Field<&PointerEventData::EligibleForClick>("EligibleForClick")
        .Field<&PointerEventData::UseDragThreshold>("UseDragThreshold")
        .Getter<&PointerEventData::ClickCount>("ClickCount")
        .Getter<&PointerEventData::Dragging>("Dragging")
        .Getter<&PointerEventData::CurrentHit>("CurrentHit")
        .Getter<&PointerEventData::PressHit>("PressHit")
        .Getter<&PointerEventData::Pressed>("Pressed")
        .Getter<&PointerEventData::Dragged>("Dragged");
}

}  // namespace

void BindEventSystem(Module& globals) {
    const Module events = globals.Open("Engine.EventSystems");
    BindEventData(events);

    events.Library("EventSystem")
        .Method<&EventSystem::RaycastAll>("RaycastAll")
        .Method<&EventSystem::IsPointerOverUI>("IsPointerOverUI")
        .Property<&EventSystem::Selected, &EventSystem::SetSelected>("Selected")
        .Field<&EventSystem::Enabled>("Enabled")
        .Field<&EventSystem::DragThreshold>("DragThreshold");

    events.Enum<EventType>("EventType");
    events.Class<EventTrigger, Behaviour>("EventTrigger")
        .Method<&EventTrigger::On>("On")
        .Method<&EventTrigger::Clear>("Clear");
    BindEngineEvent<EventTrigger::Event>(events, "EventTrigger.TriggerEvent");

    globals.Class<GraphicRaycaster, UIComponent>("Engine.UI.GraphicRaycaster")
        .Method<&GraphicRaycaster::Raycast>("Raycast");
}

}  // namespace gamehost
