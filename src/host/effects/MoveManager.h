#pragma once

#include <map>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Moves objects in straight lines through the world, one move an object. A move ends with the frame in which its
/// time is up, so the object may stop a little past its target.
class MoveManager : public Behaviour {
public:
    static Handle<MoveManager> Instance() { return s_instance; }

    /// Replaces the object's move, unless the target is less than 0.01 away. The speed is in units a second.
    void MoveTo(SceneObject& object, Vector3 target, float speed);
    void StopMove(const SceneObject* object);

    void OnFrame() override;

private:
    struct Move {
        Handle<SceneObject> gameOb;
        /// The velocity.
        Vector3 moveDelta;
        double finishTime;
    };

    void OnCreate() override { s_instance = this; }

    static inline Handle<MoveManager> s_instance;
    /// By instance id.
    std::map<int, Move> _sceneObjects;
};

}  // namespace gamehost
