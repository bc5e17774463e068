/*
 * Runs a holder through a repeating attack cycle by polling its state each frame and issuing the
 * next command once a wait has passed. All waits share `lastTime`, which moves on only when one of
 * them falls due. States without a case here are left to end by themselves, and their time counts
 * towards the next wait.
 */
#include "host/effects/fabao/FabaoTest.h"

#include "engine/core/Time.h"

namespace gamehost {

void FabaoTest::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("target", target);
    fields("attackDuration", attackDuration);
    fields("idleDuration", idleDuration);
    fields("alertIdleDuration", alertIdleDuration);
    fields("attackCount", attackCount);
    fields("damageTemplate", damageTemplate);
}

void FabaoTest::OnStart() {
    lastTime = static_cast<float>(Time::Now());
    _oriAttackCount = attackCount;
    _sword = GetComponent<FabaoHolder>();
    if (!_sword) return;
    _sword->SetTarget(target);
    _sword->Idle();
}

void FabaoTest::OnFrame() {
    if (!_sword) return;
    const float now = static_cast<float>(Time::Now());
    // Asking has a side effect: a wait that is over restarts the timer, so ask once a frame at
    // most.
    const auto due = [&](float wait) {
        const bool isDue = now - lastTime > wait;
        if (isDue) lastTime = now;
        return isDue;
    };
    switch (_sword->FabaoState()) {
        case FabaoBase::State::IDLE:
            if (due(idleDuration)) _sword->Eject();
            break;
        case FabaoBase::State::ALERT_IDLE:
            if (due(alertIdleDuration)) _sword->Aim();
            break;
        case FabaoBase::State::AIM:
            if (!due(attackDuration)) break;
            // A count of 2 gives two strikes. The third time due finds 0, sends the treasures back
            // and restores the count, which the decrement has left at -1.
            if (attackCount-- > 0) {
                _sword->Attack();
                if (!damageTemplate || !target) break;
                const auto hit = damageTemplate->Instantiate(&target->Owner());
                if (!hit) break;
                hit->SetActive(true);
                hit->GetTransform().SetRotation(GetTransform().Rotation());
                hit->GetTransform().SetPosition(target->Position());
                hit->Destroy(1);
            } else {
                _sword->Back();
                attackCount = _oriAttackCount;
            }
            break;
        default: break;
    }
}

}  // namespace gamehost
