/*
 * Passes the engine's frame, late-frame and physics callbacks on to script functions that `Attach`
 * looks up beforehand, so no name is searched during a frame. A beat whose function is missing is
 * skipped.
 */
#include "host/core/LuaLooper.h"

#include "engine/core/Time.h"

namespace gamehost {

void LuaLooper::Attach(lua::State& state) {
    m_update = state.FindFunction("UpdateBeat.Raise");
    m_lateUpdate = state.FindFunction("LateUpdateBeat.Raise");
    m_fixedUpdate = state.FindFunction("FixedUpdateBeat.Raise");
}

void LuaLooper::OnFrame() {
    if (!m_update) return;
    m_update.GetState().ReleaseDropped();
    m_update.Call(Time::Delta(), Time::UnscaledDelta());
}

void LuaLooper::OnLateFrame() {
    if (m_lateUpdate) m_lateUpdate.Call();
}

void LuaLooper::OnPhysicsStep() {
    if (m_fixedUpdate) m_fixedUpdate.Call(Time::kPhysicsStep);
}

}  // namespace gamehost
