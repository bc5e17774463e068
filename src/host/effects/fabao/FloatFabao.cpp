/*
 * Bobs an object with an endless tween that swings between zero and `moveDelta` and back, applied
 * to the local position as differences. Enabling and disabling resume and pause the tween held in
 * `_tween`.
 */
#include "host/effects/fabao/FloatFabao.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace gamehost {

void FloatFabao::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("moveDelta", moveDelta);
    fields("duration", duration);
}

void FloatFabao::SetMoveDelta(Vector3 delta, float seconds) {
    moveDelta = delta;
    duration = seconds;
    const Handle<Transform> transform = &GetTransform();
    // The bob adds only its own change at each step, so other moves go on beneath it.
    auto shown = std::make_shared<Vector3>();
    auto tween = Tweens::To<Vector3>([] { return Vector3(); },
                                     [transform, shown](const Vector3& offset) {
                                         // The tween can outlive the object, so the handle is
                                         // checked at each step.
                                         if (!transform) return;
                                         transform->SetLocalPosition(transform->LocalPosition() + offset - *shown);
                                         *shown = offset;
                                     },
                                     delta, seconds);
    tween->SetTarget(transform);
    tween->ease = Ease::InOutSine;
    tween->loops = -1;
    tween->loopType = LoopType::Yoyo;
    _tween = std::move(tween);
}

void FloatFabao::OnEnable() {
    // There is no tween until `SetMoveDelta` has run.
    if (_tween) _tween->Play();
}

void FloatFabao::OnDisable() {
    if (_tween) _tween->Pause();
}

}  // namespace gamehost
