#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventHandlers.h"

namespace gamehost {

/// Tells the scripts of each press, release and click over its object: it calls the global script function
/// "global_pointer_event" with the object, `id`, "down", "up" or "click", and the pointer. Without that function
/// nothing happens.
class PointerEventHandler final : public Behaviour, public PressHandler, public ClickHandler {
public:
    std::string id;

    void OnPointerDown(PointerEventData& pointer) override { Tell("down", pointer); }
    void OnPointerUp(PointerEventData& pointer) override { Tell("up", pointer); }
    void OnPointerClick(PointerEventData& pointer) override { Tell("click", pointer); }

    void Describe(Fields& fields) override;

private:
    void Tell(std::string_view kind, PointerEventData& pointer);
};

}  // namespace gamehost
