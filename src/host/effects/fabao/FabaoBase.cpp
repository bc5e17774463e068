/*
 * Keeps a treasure's state together with the moment it was entered, from which subclasses measure
 * how long the state has lasted.
 */
#include "host/effects/fabao/FabaoBase.h"

#include "engine/core/Time.h"

namespace gamehost {

void FabaoBase::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("target", target);
    fields("slot", slot);
    fields("world", world);
}

void FabaoBase::OnCreate() {
    Restamp();
    if (SceneObject* parent = Owner().Parent()) slot = &parent->GetTransform();
}

void FabaoBase::Restamp() {
    _lastStateChangeTime = static_cast<float>(Time::Now());
}

void FabaoBase::SetState(State state) {
    if (state == _state) return;
    Restamp();
    // `_state` still holds the old state during this call, while the timer has already restarted.
    OnStateChanged(state, _state);
    _state = state;
}

}  // namespace gamehost
