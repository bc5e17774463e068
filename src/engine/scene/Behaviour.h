#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace gamehost {

/// A component that can be switched off and that takes part in the frame. Its steps, in order: create, enable,
/// start (at the next frame, in order of addition), then physics steps, frame and late frame for as long as it
/// runs; quit, disable, destroy.
class Behaviour : public Component {
public:
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Between the enable step and the disable step.
    bool IsActiveAndEnabled() const { return m_running; }

    void Describe(Fields& fields) override;
    void ListMethods(Methods& methods) override;

    // Public, so that `ClassOf` can see which of them a class overrides.
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    /// Before each drawing of a camera on the same object, while this runs: the place to record its command
    /// buffers afresh.
    virtual void OnPreCull() {}

protected:
    Behaviour() = default;

    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}

    // These three reach every created behaviour of an active object, enabled or not.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class BehaviourSchedule;
    friend class MainLoop;

    void Settle() final;

    /// Its place in the list of each frame step, or -1.
    std::array<int, 3> m_slots = {-1, -1, -1};
    bool m_enabled = true;
    bool m_running = false;
    bool m_started = false;
};

}  // namespace gamehost
