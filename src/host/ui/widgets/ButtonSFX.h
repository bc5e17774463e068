#pragma once

#include "engine/scene/Behaviour.h"
#include "host/ui/widgets/ButtonCues.h"

namespace gamehost {

/// Sounds for any button, as a component beside it.
class ButtonSFX final : public Behaviour, public ButtonCues {
public:
    ButtonSFX() : ButtonCues(static_cast<Component&>(*this)) {}

    void Describe(Fields& fields) override {
        Behaviour::Describe(fields);
        DescribeCues(fields);
    }
    void ListMethods(Methods& methods) override {
        Behaviour::ListMethods(methods);
        ListCueMethods(methods);
    }
};

}  // namespace gamehost
