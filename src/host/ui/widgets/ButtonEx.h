#pragma once

#include "engine/ui/widgets/Button.h"
#include "host/ui/widgets/ButtonCues.h"

namespace gamehost {

/// A button that also tells when it goes down and up, and has sounds.
class ButtonEx final : public Button, public ButtonCues {
public:
    struct ButtonPointerDownEvent : EngineEvent<std::shared_ptr<PointerEventData>> {};
    struct ButtonPointerUpEvent : EngineEvent<std::shared_ptr<PointerEventData>> {};

    ButtonEx() : ButtonCues(static_cast<Component&>(*this)) {}

    /// Raised only while the button takes input.
    ButtonPointerDownEvent onDown;
    ButtonPointerUpEvent onUp;
    // Kept for scripts: the button does not scale itself.
    bool pushDownAnim = true;
    float pushDownScale = 0.85f;

    void OnButtonClick() { PlayAll(CueType::Click); }

    void OnPointerDown(PointerEventData& pointer) override;
    void OnPointerUp(PointerEventData& pointer) override;
    void Describe(Fields& fields) override;
    void ListMethods(Methods& methods) override;
};

}  // namespace gamehost
