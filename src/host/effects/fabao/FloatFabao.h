#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace gamehost {

/// Bobs its object gently for ever, on top of its other moves.
class FloatFabao : public Behaviour {
public:
    Vector3 moveDelta{0, 0, 0.2f};
    float duration = 1.5f;

    /// Starts a further bob, without ending the one before.
    void SetMoveDelta(Vector3 delta, float seconds);

    void Describe(Fields& fields) override;

protected:
    void OnStart() override { SetMoveDelta(moveDelta, duration); }
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Tween> _tween;
};

}  // namespace gamehost
