/*
 * Launches a test projectile along two curves looked up by name, and cleans it up afterwards.
 * `Fire` checks the scene's wiring and starts `Fly` as a routine, so it returns without waiting
 * for the flight, and several flights can overlap, each owning its own copy.
 */
#include "host/tools/bullets/BulletSimulator.h"

#include "engine/core/EngineLog.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Methods.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "host/effects/CurveContainer.h"
#include "host/effects/ExTween.h"

namespace gamehost {
namespace {

std::optional<Curve> FindCurve(const std::string& name) {
    // A scene without a container is treated like one that lacks the curve.
    return CurveContainer::Instance ? CurveContainer::Instance->FindCurve(name) : std::nullopt;
}

}  // namespace

void BulletSimulator::Fire() {
    if (!attacker) return EngineLog::Info("attack不存在");
    if (!target) return EngineLog::Info("target不存在");
    if (!bulletTemplate) return EngineLog::Info("未设置子弹预制");
    StartRoutine(Fly());
}

Routine BulletSimulator::Fly() {
    const Handle<SceneObject> bullet = bulletTemplate->Instantiate();
    bullet->GetTransform().SetPosition(attacker->Position());
    const std::optional<Curve> move = FindCurve(moveCurve);
    const std::optional<Curve> side = FindCurve(offsetCurve);
    if (!move || !side) {
        // Names one curve only: when both are absent, it is `moveCurve`. The copy was already made
        // above, so it has to be destroyed before leaving.
        EngineLog::Info("曲线{0}不存在", move ? offsetCurve : moveCurve);
        bullet->Destroy();
        co_return;
    }
    ExTween::MoveToByCurve(*bullet, target->Position(), duration, *move, *side, revert, offset, damp, {0, 0, 1},
                           false, {});
    // The copy outlives the movement by `inertia`: a duration of 1 and an inertia of 0.5 remove it
    // after 1.5 seconds.
    co_await Seconds{duration + inertia};
    // The copy may have been destroyed by something else during the wait, hence the test.
    if (bullet) bullet->Destroy();
}

void BulletSimulator::TogglePoints() {
    // Each point is flipped on its own, so if one is shown and the other hidden, they swap.
    for (const auto& point : {attacker, target})
        if (point) point->Owner().SetActive(!point->Owner().IsActiveSelf());
}

void BulletSimulator::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("attacker", attacker);
    fields("target", target);
    fields("bulletTemplate", bulletTemplate);
    fields("moveCurve", moveCurve);
    fields("offsetCurve", offsetCurve);
    fields("revert", revert);
    fields("duration", duration);
    fields("inertia", inertia);
    fields("offset", offset);
    fields("damp", damp);
    fields("startOffset", startOffset);
    fields("autoDir", autoDir);
    fields("debugTrace", debugTrace);
}

void BulletSimulator::ListMethods(Methods& methods) {
    Behaviour::ListMethods(methods);
    methods("Fire", [this] { Fire(); });
    methods("TogglePoints", [this] { TogglePoints(); });
}

}  // namespace gamehost
