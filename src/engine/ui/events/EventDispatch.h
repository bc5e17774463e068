#pragma once

#include "engine/ui/events/EventTrigger.h"

namespace gamehost {

/// The nearest object, from `start` upwards, with a handler or a trigger entry for events of that type's kind.
SceneObject* FindEventTarget(SceneObject* start, EventType type);

/// Gives the event to the handlers and triggers of one object, if it exists. `pointer` is not read for the
/// selection events.
void SendEvent(SceneObject* target, EventType type, PointerEventData& pointer);

}  // namespace gamehost
