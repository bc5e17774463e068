#pragma once

#include "host/effects/fabao/FabaoHolder.h"

namespace gamehost {

/// Drives the holder on its object through whole attacks, for previews: it flies out, drifts, aims, strikes
/// `attackCount` times with a hit effect at the target, flies back, and starts again.
class FabaoTest : public Behaviour {
public:
    Handle<Transform> target;
    float attackDuration = 3;
    float idleDuration = 0.25f;
    float alertIdleDuration = 2;
    int attackCount = 2;
    /// Made at the target for each strike, for 1 s.
    Handle<SceneObject> damageTemplate;
    float lastTime = 0;

    void Describe(Fields& fields) override;
    void OnFrame() override;

protected:
    void OnStart() override;

private:
    Handle<FabaoHolder> _sword;
    int _oriAttackCount = 0;
};

}  // namespace gamehost
