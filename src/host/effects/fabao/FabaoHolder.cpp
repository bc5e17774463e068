#include "host/effects/fabao/FabaoHolder.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace gamehost {

void FabaoHolder::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("fabaos", fabaos);
}

void FabaoHolder::SetTarget(Handle<Transform> target) {
    _target = std::move(target);
    for (const auto& fabao : fabaos)
        if (fabao) fabao->target = _target;
}

Handle<FabaoBase> FabaoHolder::FirstFabao() {
    if (!_firstFabao && !fabaos.empty()) _firstFabao = fabaos.front();
    return _firstFabao;
}

FabaoBase::State FabaoHolder::FabaoState() {
    const auto first = FirstFabao();
    return first ? first->FabaoState() : FabaoBase::State::IDLE;
}

void FabaoHolder::RemoteFabao(const Handle<FabaoBase>& fabao) {
    const auto found = std::ranges::find(fabaos, fabao);
    if (found != fabaos.end()) fabaos.erase(found);
}

void FabaoHolder::Each(void (FabaoBase::*command)()) {
    for (const auto& fabao : std::vector(fabaos))
        if (fabao) (*fabao.Get().*command)();
}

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
    if (_tween) _tween->Play();
}

void FloatFabao::OnDisable() {
    if (_tween) _tween->Pause();
}

}  // namespace gamehost
