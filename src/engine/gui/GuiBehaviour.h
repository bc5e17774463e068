#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// A behaviour that takes part in the GUI passes (`GuiPass`) while it runs, in the order in which they were
/// enabled, before the passes' handlers. It draws with `Gui`.
class GuiBehaviour : public Behaviour {
public:
    /// Once in each GUI pass of a frame.
    virtual void OnGui() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace gamehost
