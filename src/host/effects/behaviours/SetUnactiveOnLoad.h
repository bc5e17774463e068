#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Deactivates its object as soon as it is created, so that a template's part waits to be shown.
class SetUnactiveOnLoad final : public Behaviour {
protected:
    void OnCreate() override { Owner().SetActive(false); }
};

}  // namespace gamehost
