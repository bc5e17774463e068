/*
 * Starts a curve move by putting a freshly filled ExTweenEntity on the object, and stops one by
 * removing such entities. The entity does the moving frame by frame; nothing is kept here.
 */
#include "host/effects/ExTween.h"

#include "engine/scene/Transform.h"
#include "host/effects/ExTweenEntity.h"

namespace gamehost {

void ExTween::MoveToByCurve(SceneObject& object, Vector3 targetPos, float duration, Curve moveCurve,
                            Curve offsetCurve, bool revert, float offset, float slowDown, Vector3 forwardDir,
                            bool freezeRotation, Action<> callback) {
    // Stopping first keeps two entities from setting the same position in each frame.
    StopMove(&object);
    const auto entity = object.AddComponent<ExTweenEntity>();
    if (!entity) return;
    // The start is taken now, in local space, as targetPos must be. The entity's OnStart derives
    // its sideways direction from fromPos, targetPos and revert.
    entity->fromPos = object.GetTransform().LocalPosition();
    entity->targetPos = targetPos;
    entity->duration = duration;
    entity->moveCurve = std::move(moveCurve);
    entity->offsetCurve = std::move(offsetCurve);
    entity->Callback = std::move(callback);
    entity->slowDown = slowDown;
    entity->revert = revert;
    entity->freezeRotation = freezeRotation;
    entity->offset = offset;
    entity->forwardDir = forwardDir;
}

void ExTween::StopMove(const SceneObject* object) {
    if (!object) return;
    // A removed entity stays until the frame ends, so it must not be found again.
    for (const auto& entity : object->GetComponents<ExTweenEntity>())
        if (entity && !entity->IsRemoved()) entity->Remove();
}

}  // namespace gamehost
