#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Holds back its object and all below it: at start it deactivates them, and `delayTime` seconds later it
/// activates them all again.
class Delay final : public Behaviour {
public:
    /// Seconds.
    float delayTime = 1;

    /// Activates the objects it deactivated.
    void DelayFunc();

    void Describe(Fields& fields) override;
    void ListMethods(Methods& methods) override;

protected:
    void OnStart() override;

private:
    std::vector<Handle<SceneObject>> m_held;
};

}  // namespace gamehost
