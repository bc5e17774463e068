/*
 * Keeps one velocity and one finish time for each moving object, keyed by instance id. MoveTo
 * works both out once, and OnFrame only adds up steps, so a target that moves later is not
 * followed.
 */
#include "host/effects/MoveManager.h"

#include "base/Error.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace gamehost {

void MoveManager::MoveTo(SceneObject& object, Vector3 target, float speed) {
    const Vector3 way = target - object.GetTransform().Position();
    const float distance = glm::length(way);
    if (distance < 0.01f) return;
    const Vector3 velocity = Normalized(way) * speed;
    // A NaN distance gets past the comparison above, as that is false for NaN, and is caught here.
    if (!IsFinite(velocity) || !std::isfinite(distance)) throw Error("a move needs a finite target and speed");
    // A way of 10 at speed 4 ends after 2.5 s. Speed 0 never runs out and holds its entry until
    // StopMove, a new move or the object's end.
    _sceneObjects[object.InstanceId()] = {object, velocity,
                                          Time::Now() + (speed == 0 ? INFINITY : distance / speed)};
}

void MoveManager::StopMove(const SceneObject* object) {
    if (object) _sceneObjects.erase(object->InstanceId());
}

void MoveManager::OnFrame() {
    for (const auto& [id, move] : _sceneObjects) {
        if (!move.gameOb) continue;
        Transform& transform = move.gameOb->GetTransform();
        transform.SetPosition(transform.Position() + move.moveDelta * Time::Delta());
    }
    std::erase_if(_sceneObjects, [](const auto& entry) {
        return !entry.second.gameOb || Time::Now() >= entry.second.finishTime;
    });
}

}  // namespace gamehost
