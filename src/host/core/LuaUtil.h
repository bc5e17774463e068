#pragma once

#include <tuple>

#include "base/Format.h"
#include "engine/core/Math.h"

namespace gamehost {

class SceneObject;

/// Shortcuts that spare scripts the making of vectors. Angles are in degrees; a number that is not finite throws.
class LuaUtil {
public:
    static std::tuple<float, float, float> GetPos(const SceneObject& o);
    static void SetPos(SceneObject& o, float x, float y, float z);
    static void SetLocalPos(SceneObject& o, float x, float y, float z);
    static void SetLocalScale(SceneObject& o, float x, float y, float z);
    static void SetRotation(SceneObject& o, float x, float y, float z);
    static void SetLocalRotation(SceneObject& o, float x, float y, float z);
    /// Turns about the parent's z until the object's up points that way.
    static void TurnTo(SceneObject& o, float x, float y, float z);

    /// The turn from up to `v`, counter-clockwise positive: 0 for up, -90 for right, -270 for left.
    static float Vec2ToAngle(Vector2 v);

    /// Whether both sides of the screen differ from those of the last true answer, as after a rotation.
    static bool IsResolutionChanged();

    /// The folders between `top` and the file's name; nothing for a path that lies outside `top` or directly in
    /// it.
    static OptionalText GetLuaDir(std::string_view path, std::string_view top);
};

}  // namespace gamehost
