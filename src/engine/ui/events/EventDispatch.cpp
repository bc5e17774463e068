/*
 * Finds the object that takes an event and delivers the event there. A table indexed by event type
 * pairs a test for a handler interface with a call of one of its methods; `FindEventTarget` climbs
 * the parents with the test, and `SendEvent` uses both on the running behaviours of one object.
 * Triggers bypass the table's calls and get the event through `Raise`.
 */
#include "engine/ui/events/EventDispatch.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/ui/UIComponent.h"
#include "engine/ui/events/EventHandlers.h"

namespace gamehost {
namespace {

/// How one type of event reaches a component. The types of one handler share their `handles`.
struct Route {
    bool (*handles)(Component*);
    void (*deliver)(Component*, PointerEventData&);
};

template <class Handler>
bool Handles(Component* component) {
    return AsRunning<Handler>(component) != nullptr;
}

template <class Handler, auto Method>
constexpr Route kRoute = {Handles<Handler>, [](Component* component, PointerEventData& pointer) {
                              // A cast across from the component to a handler base, null if the
                              // component has none, so `handles` must have passed first.
                              Handler& handler = *dynamic_cast<Handler*>(component);
                              // `OnSelect` and `OnDeselect` take no argument, so the pointer is
                              // dropped for them.
                              if constexpr (requires { (handler.*Method)(); }) {
                                  (handler.*Method)();
                              } else {
                                  (handler.*Method)(pointer);
                              }
                          }};

/// By event type.
constexpr Route kRoutes[] = {
    kRoute<HoverHandler, &HoverHandler::OnPointerEnter>,
    kRoute<HoverHandler, &HoverHandler::OnPointerExit>,
    kRoute<PressHandler, &PressHandler::OnPointerDown>,
    kRoute<PressHandler, &PressHandler::OnPointerUp>,
    kRoute<ClickHandler, &ClickHandler::OnPointerClick>,
    kRoute<DragHandler, &DragHandler::OnPrepareDrag>,
    kRoute<DragHandler, &DragHandler::OnBeginDrag>,
    kRoute<DragHandler, &DragHandler::OnDrag>,
    kRoute<DragHandler, &DragHandler::OnEndDrag>,
    kRoute<DropHandler, &DropHandler::OnDrop>,
    kRoute<ScrollHandler, &ScrollHandler::OnScroll>,
    kRoute<SelectionHandler, &SelectionHandler::OnSelect>,
    kRoute<SelectionHandler, &SelectionHandler::OnDeselect>,
};

const Route& RouteOf(EventType type) {
    // The index is not checked: the rows must follow `EventType` in order and number.
    return kRoutes[static_cast<int>(type)];
}

bool Takes(Component* component, const Route& route) {
    const auto* trigger = AsRunning<EventTrigger>(component);
    if (!trigger) return route.handles(component);
    // Equal `handles` mean the same kind of handler, so a trigger with an entry for the release
    // alone also takes the press, and both find the same object.
    for (int type = 0; type < std::ssize(kRoutes); ++type)
        if (kRoutes[type].handles == route.handles && trigger->Has(static_cast<EventType>(type))) return true;
    return false;
}

}  // namespace

SceneObject* FindEventTarget(SceneObject* start, EventType type) {
    // One component that takes the event is enough. Above the root `start` becomes null, and so
    // does the result.
    const auto takes = [type](Component* component) { return Takes(component, RouteOf(type)); };
    while (start && std::ranges::none_of(start->Components(), takes)) start = start->Parent();
    return start;
}

void SendEvent(SceneObject* target, EventType type, PointerEventData& pointer) {
    if (!target) return;
    ForEachRunning<Behaviour>(*target, [&](Behaviour& behaviour) {
        Guard([&] {
            if (const auto* trigger = dynamic_cast<EventTrigger*>(&behaviour))
                return trigger->Raise(type, pointer);
            // Tested for each behaviour, as the object may have been chosen for another of its
            // components.
            if (RouteOf(type).handles(&behaviour)) RouteOf(type).deliver(&behaviour, pointer);
        });
    });
}

}  // namespace gamehost
