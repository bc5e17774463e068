/*
 * Keeps a behaviour's running state in step with its switch, its life and its owner's activity.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/Guard.h"
#include "engine/scene/BehaviourSchedule.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Methods.h"

namespace gamehost {

void Behaviour::SetEnabled(bool enabled) {
    m_enabled = enabled;
    Settle();
}

void Behaviour::Describe(Fields& fields) {
    fields("Enabled", m_enabled);
}

void Behaviour::ListMethods(Methods& methods) {
    methods("SetEnabled", [this](bool enabled) { SetEnabled(enabled); });
}

void Behaviour::Settle() {
    const bool running = m_enabled && IsCreated() && !IsDying() && Owner().IsActiveInHierarchy();
    if (running != m_running) {
        // Set before the hooks, so that an `OnEnable` that calls `SetEnabled(false)` finds it
        // running and gets its `OnDisable`.
        m_running = running;
        if (running) {
            BehaviourSchedule::Add(*this);
            Guard([this] { OnEnable(); });
        } else {
            BehaviourSchedule::Remove(*this);
            Guard([this] { OnDisable(); });
        }
    }
    Component::Settle();
}

}  // namespace gamehost
