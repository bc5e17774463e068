/*
 * Moves a sword in two ways: fly-out and return are tweens to the origin of a new parent, while
 * drifting, aiming and striking are steps that `OnFrame` adds to the position. Each command first
 * ends a running flight, then sets the state, then prepares the values that the following frames
 * read. `curSpeed` is shared by drift, aim and strike and carries over between them unless a
 * command changes it. Time limits count from the base class's timestamp.
 */
#include "host/effects/fabao/FabaoSword.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/EngineLog.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace gamehost {
namespace {

constexpr Vector3 kUp{0, 0, -1};

float Age(const FabaoBase& fabao) {
    return static_cast<float>(Time::Now()) - fabao.LastStateChangeTime();
}

void Reparent(Transform& transform, const Handle<Transform>& parent) {
    transform.Owner().SetParent(parent ? &parent->Owner() : nullptr, true);
}

}  // namespace

void FabaoSword::Describe(Fields& fields) {
    FabaoBase::Describe(fields);
    fields("ejectRotateFactor", ejectRotateFactor);
    fields("ejectTarget", ejectTarget);
    fields("ejectDuration", ejectDuration);
    fields("ejectEase", ejectEase);
    fields("alertRandomSpeed", alertRandomSpeed);
    fields("alertIdleDuration", alertIdleDuration);
    fields("aimDistance", aimDistance);
    fields("aimRotatFactor", aimRotatFactor);
    fields("aimMoveFactor", aimMoveFactor);
    fields("aimSpeedDamp", aimSpeedDamp);
    fields("aimRandomSpeed", aimRandomSpeed);
    fields("targetOffset", targetOffset);
    fields("attackPlayTime", attackPlayTime);
    fields("backDuration", backDuration);
    fields("backEase", backEase);
}

void FabaoSword::EndFlight(bool land) {
    // The list is emptied before the tweens are killed, so a second call finds nothing left to
    // end.
    for (const auto& tween : std::exchange(m_flight, {})) tween->Kill(land);
}

void FabaoSword::Fly(float seconds, Ease ease) {
    Transform& transform = GetTransform();
    m_flight = {Tweens::LocalMove(transform, {}, seconds), Tweens::LocalRotate(transform, {}, seconds)};
    for (const auto& tween : m_flight) tween->ease = ease;
}

bool FabaoSword::Missing(const Handle<Transform>& wanted, bool& told, std::string_view field) {
    // Finding the field again clears the flag, so a later loss is logged anew.
    if (wanted) return told = false;
    // The frames that follow would find it missing again: once is enough to point at the fault.
    if (!std::exchange(told, true)) EngineLog::Error("{0} has no {1}, so it holds still", *this, field);
    return true;
}

void FabaoSword::Idle() {
    EndFlight(true);
    SetState(State::IDLE);
}

void FabaoSword::Eject() {
    EndFlight();
    SetState(State::EJECT);
    Reparent(GetTransform(), ejectTarget);
    if (!ejectTarget) {
        // The drift that follows needs it too, and stays quiet about it.
        m_toldNoEjectTarget = true;
        return EngineLog::Error("Eject目标不存在，请检查");
    }
    Fly(ejectDuration, ejectEase);
}

void FabaoSword::AlertIdle() {
    EndFlight(true);
    SetState(State::ALERT_IDLE);
    // Restamped in either case, so that a missing target is looked for again at the next drift, not every frame.
    Restamp();
    if (Missing(ejectTarget, m_toldNoEjectTarget, "ejectTarget")) {
        alertRandSpeed = {};
        return;
    }
    Vector3 away = ejectTarget->Position() - GetTransform().Position();
    // The limit is on the squared distance, so it applies within about 0.32 units. So close to the
    // point, `away` alone would give almost no movement.
    if (glm::dot(away, away) <= 0.1f) {
        away.x += Random::Range(-1, 1);
        away.y += Random::Range(-1, 1);
    }
    // `away` keeps its length, so a sword that has strayed further also heads back faster.
    alertRandSpeed = away * alertRandomSpeed;
}

void FabaoSword::Aim() {
    EndFlight();
    SetState(State::AIM);
    // The speed is damped, not reset: with the default 0.3, a strike at 50 units a second enters
    // aiming at 15.
    curSpeed *= aimSpeedDamp;
    randomSpeed.x = Random::Range(-aimRandomSpeed, aimRandomSpeed);
    randomSpeed.y = Random::Range(-aimRandomSpeed, aimRandomSpeed);
    Reparent(GetTransform(), world);
}

void FabaoSword::Attack() {
    EndFlight(true);
    SetState(State::ATTACK);
    if (Missing(target, m_toldNoTarget, "target")) {
        // With no speed the strike stays in place, yet it still times out into aiming.
        curSpeed = 0;
        return;
    }
    Transform& transform = GetTransform();
    const Vector3 from = transform.Position();
    const Vector3 way = target->Position() - from;
    const Vector3 dir = glm::length(way) > 1e-5f ? glm::normalize(way) : Vector3();
    // The end point lies `targetOffset` beyond the target, so the sword passes through it. From 4
    // units away with the defaults, it covers 5 units in 0.1 s, at 50 units a second.
    attackTargetPos = target->Position() + dir * targetOffset;
    curSpeed = glm::length(attackTargetPos - from) / attackPlayTime;
    transform.SetRotation(glm::slerp(transform.Rotation(), LookRotation(way, kUp), 0.9f));
}

void FabaoSword::Back() {
    EndFlight();
    SetState(State::BACK);
    // The new parent must be set before the flight starts, since the flight leads to the parent's
    // origin.
    Reparent(GetTransform(), slot);
    Fly(backDuration, backEase);
}

void FabaoSword::Drift(float delta) {
    curSpeed += alertRandomSpeed * delta;
    // Growing for ever, each drift would overshoot the one before.
    const float rate = alertRandomSpeed * std::max(alertIdleDuration, delta);
    // With the defaults the rate is 0.2 × 1, so the cap is 5. `alertRandSpeed` is 0.2 × the way to
    // the point, so a whole drift at the cap covers just that way. Taking the larger of duration
    // and `delta` keeps this true for a frame longer than the drift.
    if (rate > 0) curSpeed = std::min(curSpeed, 1 / rate);
    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + alertRandSpeed * curSpeed * delta);
    if (Age(*this) > alertIdleDuration) AlertIdle();
}

void FabaoSword::OnFrame() {
    const float delta = Time::Delta();
    Transform& transform = GetTransform();
    switch (FabaoState()) {
        case State::IDLE: break;
        case State::EJECT:
            if (Age(*this) > ejectDuration) AlertIdle();
            break;
        case State::ALERT_IDLE: Drift(delta); break;
        case State::AIM: {
            if (Missing(target, m_toldNoTarget, "target")) break;
            const Vector3 way = target->Position() - transform.Position();
            transform.SetRotation(
                glm::slerp(transform.Rotation(), LookRotation(way, kUp), aimRotatFactor * delta));
            // The goal shrinks as the sword nears `aimDistance`: at 4.5 units with the defaults it
            // is 1.5 × 2 = 3 units a second. Inside that distance the floor of 0.02 leaves a slow
            // creep of 0.03 and never a negative speed.
            const float goal = aimMoveFactor * std::max(glm::length(way) - aimDistance, 0.02f);
            // A frame of 0.02 s closes a tenth of the gap to the goal. The clamp stops frames
            // longer than 0.2 s from overshooting it.
            curSpeed += (goal - curSpeed) * std::clamp(delta * 5, 0.0f, 1.0f);
            transform.SetPosition(transform.Position() + transform.Forward() * curSpeed * delta +
                                  randomSpeed * delta);
            break;
        }
        case State::ATTACK:
            transform.SetPosition(transform.Position() + transform.Forward() * curSpeed * delta);
            if (Age(*this) > attackPlayTime) Aim();
            break;
        case State::BACK:
            if (Age(*this) > backDuration) Idle();
            break;
    }
}

}  // namespace gamehost
