#pragma once

#include "engine/scene/EngineEvent.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/touch/TouchBase.h"

namespace gamehost {

/// An on-screen button that tells when it goes down, each frame while it is held, and when it goes up.
class TouchButton : public TouchBase, public PressHandler {
public:
    struct OnButtonHandler : EngineEvent<> {};

    OnButtonHandler onDown;
    OnButtonHandler onPressed;
    OnButtonHandler onUp;

    bool IsPressed() const { return m_pressed; }

    void OnPointerDown(PointerEventData& pointer) override;
    void OnPointerUp(PointerEventData& pointer) override;
    void Describe(Fields& fields) override;

protected:
    void UpdateState() override;
    void OnDisable() override { m_pressed = false; }

private:
    bool m_pressed = false;
};

}  // namespace gamehost
