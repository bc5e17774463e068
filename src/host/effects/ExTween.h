#pragma once

#include "base/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Curve.h"
#include "engine/scene/SceneObject.h"

namespace gamehost {

/// Starts and stops curve moves of scene objects; see `ExTweenEntity`.
class ExTween {
public:
    /// Replaces the object's move.
    static void MoveToByCurve(SceneObject& object, Vector3 targetPos, float duration, Curve moveCurve,
                              Curve offsetCurve, bool revert, float offset, float slowDown, Vector3 forwardDir,
                              bool freezeRotation, Action<> callback);
    /// Ends the object's move at once, without its callback.
    static void StopMove(const SceneObject* object);
};

}  // namespace gamehost
