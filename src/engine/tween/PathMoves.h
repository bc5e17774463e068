#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace gamehost {

/// How a move along points goes on at its end.
enum class PathLoop { None, Restart, BackAndForth };

/// Moves objects from where they are through points of the world at an even speed, one move an object.
class PathMoves {
public:
    /// Replaces the object's move.
    static void Move(SceneObject& object, std::span<const Vector3> points, float seconds, PathLoop loop);
    static void Stop(const SceneObject* object);
};

/// A point on a path of straight pieces, by the share of its whole length.
Vector3 PointAlong(std::span<const Vector3> points, float share);

}  // namespace gamehost
