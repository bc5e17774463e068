/*
 * Passes particle collisions on to the shared relay, which sends `event_sender` along, unless that
 * text is empty.
 */
#include "host/effects/relays/PSEffectCollisonEvent.h"

#include "engine/scene/Fields.h"

namespace gamehost {

void PSEffectCollisonEvent::Describe(Fields& fields) {
    ParticleEventRelay::Describe(fields);
    fields("event_sender", event_sender);
}

void PSEffectCollisonEvent::OnParticleCollision(SceneObject&) {
    if (event_sender.empty()) return;
    Relay("EVT_PS_COLLISION");
}

}  // namespace gamehost
