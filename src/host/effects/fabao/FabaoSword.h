#pragma once

#include "engine/tween/Tween.h"
#include "host/effects/fabao/FabaoBase.h"

namespace gamehost {

/// A sword among the flying treasures. While it drifts its speed grows no further than
/// 1 ÷ (`alertRandomSpeed` × the drift's time), so that a sword left alone stays near its fly-out point.
/// Without the `ejectTarget` or `target` that its state needs, it holds still and logs an error once, until it
/// has one again.
class FabaoSword : public FabaoBase {
public:
    Vector3 attackTargetPos{};
    /// Units a second.
    float curSpeed = 0;
    /// The sideways wobble while aiming; only x and y are drawn.
    Vector3 randomSpeed{};
    /// Not read.
    float ejectRotateFactor = 5;
    Handle<Transform> ejectTarget;
    float ejectDuration = 0;
    Ease ejectEase = Ease::InOutFlash;
    Vector3 alertRandSpeed{};
    float alertRandomSpeed = 0.2f;
    float alertIdleDuration = 1;
    float aimDistance = 2.5f;
    float aimRotatFactor = 1.5f;
    float aimMoveFactor = 1.5f;
    float aimSpeedDamp = 0.3f;
    float aimRandomSpeed = 0.3f;
    float targetOffset = 1;
    float attackPlayTime = 0.1f;
    float backDuration = 0.5f;
    Ease backEase = Ease::InOutQuad;

    void Idle() override;
    void Eject() override;
    void AlertIdle() override;
    void Aim() override;
    void Attack() override;
    void Back() override;

    void Describe(Fields& fields) override;
    void OnFrame() override;

protected:
    void OnStart() override { Idle(); }
    void OnEnable() override { Idle(); }
    void OnDestroy() override { EndFlight(); }

private:
    /// Ends a running fly-out or return, which would drag the sword to a new parent's origin; where the sword
    /// keeps its parent, the flight lands first.
    void EndFlight(bool land = false);
    /// To the origin of the parent, unturned.
    void Fly(float seconds, Ease ease);
    void Drift(float delta);
    /// Whether `wanted` is missing; the error is logged only when it was not already told for that field.
    bool Missing(const Handle<Transform>& wanted, bool& told, std::string_view field);

    bool m_toldNoEjectTarget = false;
    bool m_toldNoTarget = false;

    std::vector<std::shared_ptr<Tween>> m_flight;
};

}  // namespace gamehost
