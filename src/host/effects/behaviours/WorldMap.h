#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventHandlers.h"

namespace gamehost {

/// Logs each click on its object, with the object's name and the click's screen position.
class WorldMap final : public Behaviour, public ClickHandler {
public:
    void OnPointerClick(PointerEventData& pointer) override;
};

}  // namespace gamehost
