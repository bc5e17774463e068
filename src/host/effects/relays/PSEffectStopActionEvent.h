#pragma once

#include "engine/particles/ParticleSystem.h"
#include "host/effects/relays/ParticleEventRelay.h"

namespace gamehost {

/// Watches a particle system on its object: at each stop raises "EVT_PS_STOP_ACTION" and runs its actions when it
/// has a sender, and then, looping, plays the system again after `delay_time`. An error of the actions ends them
/// and leaves the system stopped.
class PSEffectStopActionEvent final : public ParticleEventRelay, public ParticleStopHandler {
public:
    Handle<ParticleSystem> ps;
    /// The main settings of `ps`, taken at start.
    Handle<ParticleSystem> mainModule;
    /// Plays the system again after every stop.
    bool is_loop = false;
    /// Seconds: the start delay of the system played again.
    float delay_time = 0;

    void Describe(Fields& fields) override;
    void OnParticleSystemStopped(ParticleSystem& system) override;

protected:
    /// Makes the system call back when it stops.
    void OnStart() override;
};

}  // namespace gamehost
