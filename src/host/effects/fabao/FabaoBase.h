#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace gamehost {

/// A flying treasure: it hovers at its slot, flies out, drifts, aims at a target, strikes it and flies back.
/// Scripts drive the states; a treasure only moves on by itself from flying out to drifting, from striking to
/// aiming and from flying back to hovering.
class FabaoBase : public Behaviour {
public:
    enum class State { IDLE, EJECT, ALERT_IDLE, AIM, ATTACK, BACK };

    Handle<Transform> target;
    /// The parent that the object had when it was made.
    Handle<Transform> slot;
    /// The space of aiming and striking, which does not move with the owner.
    Handle<Transform> world;

    State FabaoState() const { return _state; }
    /// Engine time, in seconds.
    float LastStateChangeTime() const { return _lastStateChangeTime; }

    /// Changes nothing when the state is the present one.
    void SetState(State state);
    virtual void OnStateChanged(State /*state*/, State /*previous*/) {}

    virtual void Idle() = 0;
    virtual void Eject() = 0;
    virtual void AlertIdle() = 0;
    virtual void Aim() = 0;
    virtual void Attack() = 0;
    virtual void Back() = 0;

    void Describe(Fields& fields) override;

protected:
    FabaoBase() = default;

    void OnCreate() override;
    /// Restarts the timer of the present state.
    void Restamp();

private:
    State _state = State::IDLE;
    float _lastStateChangeTime = 0;
};

}  // namespace gamehost
