/*
 * Relays the stop of one particle system and, when looping, plays it again with a start delay.
 */
#include "host/effects/relays/PSEffectStopActionEvent.h"

#include "base/Error.h"
#include "engine/scene/Fields.h"

namespace gamehost {

void PSEffectStopActionEvent::Describe(Fields& fields) {
    ParticleEventRelay::Describe(fields);
    fields("ps", ps);
    fields("is_loop", is_loop);
    fields("delay_time", delay_time);
    fields("event_sender", event_sender);
}

void PSEffectStopActionEvent::OnStart() {
    if (!ps) throw Error("{0} watches no particle system", *this);
    mainModule = ps;
    ps->StopAction = StopAction::Callback;
}

void PSEffectStopActionEvent::OnParticleSystemStopped(ParticleSystem& system) {
    if (&system != ps.Get()) return;
    if (!event_sender.empty()) Relay("EVT_PS_STOP_ACTION");
    // `ps` is tested again because a listener or an action run by Relay may have destroyed the
    // system.
    if (!is_loop || !ps) return;
    if (mainModule) mainModule->SetStartDelayMultiplier(delay_time);
    ps->Play();
}

}  // namespace gamehost
