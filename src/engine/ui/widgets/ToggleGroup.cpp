#include "engine/ui/widgets/ToggleGroup.h"

#include "engine/ui/widgets/Toggle.h"

namespace gamehost {

Handle<Toggle> ToggleGroup::ActiveToggle() const {
    for (const Handle<Toggle>& toggle : m_members)
        if (toggle && toggle->IsOn()) return toggle;
    return {};
}

void ToggleGroup::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("AllowSwitchOff", AllowSwitchOff);
}

}  // namespace gamehost
