#pragma once

#include "engine/particles/ParticleSystem.h"
#include "host/effects/relays/ParticleEventRelay.h"

namespace gamehost {

/// On each particle of its object's system that hits another object, raises "EVT_PS_COLLISION" and runs its
/// actions; with no sender it does nothing.
class PSEffectCollisonEvent final : public ParticleEventRelay, public ParticleCollisionHandler {
public:
    void Describe(Fields& fields) override;
    void OnParticleCollision(SceneObject& other) override;
};

}  // namespace gamehost
