#pragma once

#include "engine/scene/Behaviour.h"
#include "lua/Reference.h"

namespace gamehost {

/// Raises the scripts' beats "UpdateBeat", "LateUpdateBeat" and "FixedUpdateBeat".
class LuaLooper : public Behaviour {
public:
    /// The state must have run its start-up script. Beats end when it closes.
    void Attach(lua::State& state);

    void OnFrame() override;
    void OnLateFrame() override;
    void OnPhysicsStep() override;

private:
    lua::Function m_update;
    lua::Function m_lateUpdate;
    lua::Function m_fixedUpdate;
};

}  // namespace gamehost
