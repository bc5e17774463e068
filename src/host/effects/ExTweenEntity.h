#pragma once

#include "base/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Curve.h"

namespace gamehost {

/// Moves its object from where it stood to a target in local space, along the straight line by `moveCurve` of
/// the normalised time and aside from it by `offsetCurve` of that progress; then glides on at the last step's
/// speed, slowing by `slowDown`, and removes itself. A frame that takes no time leaves the move as it is.
class ExTweenEntity : public Behaviour {
public:
    /// Called once, when the move ends; an error in it is logged, and the entity goes all the same.
    Action<> Callback;
    float livedTime = 0;
    Vector3 biDir{};
    /// Units a second.
    float tailSpeed = 0;
    /// Units a second squared.
    float slowDown = std::numeric_limits<float>::max();
    bool revert = false;
    bool freezeRotation = false;
    Curve offsetCurve;
    Curve moveCurve;
    Vector3 fromPos{};
    Vector3 targetPos{};
    Vector3 forwardDir{};
    Vector3 lastDir{};
    float offset = 1;
    float duration = 0;

    /// Where the object is at a normalised time.
    Vector3 CalcPos(float time) const;

    /// Ends the move without its callback. A removed entity is no longer found by `ExTween`.
    void Remove();
    bool IsRemoved() const { return m_removed; }

    void OnFrame() override;

protected:
    void OnStart() override;

private:
    bool m_removed = false;
};

}  // namespace gamehost
