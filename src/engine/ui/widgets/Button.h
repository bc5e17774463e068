#pragma once

#include "engine/scene/EngineEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace gamehost {

/// Tells `OnClick` of each click while it takes input.
class Button : public Selectable, public ClickHandler {
public:
    EngineEvent<> OnClick;

    /// As a click: nothing happens unless the button takes input.
    void Click();

    void OnPointerClick(PointerEventData&) override { Click(); }
    void Describe(Fields& fields) override;
};

}  // namespace gamehost
