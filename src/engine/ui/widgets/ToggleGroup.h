#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

class Toggle;

/// Of the toggles that name it, at most one is on.
class ToggleGroup final : public Behaviour {
public:
    /// Whether a click may switch off the one that is on.
    bool AllowSwitchOff = false;

    /// Among the running toggles; empty when all are off.
    Handle<Toggle> ActiveToggle() const;

    void Describe(Fields& fields) override;

private:
    friend Toggle;

    std::vector<Handle<Toggle>> m_members;
};

}  // namespace gamehost
