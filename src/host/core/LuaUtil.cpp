/*
 * Lets scripts move, turn and scale scene objects with plain numbers instead of vectors, and adds
 * small helpers for angles, screen size and script folders. The setters pass their numbers through
 * `Finite` before they touch the transform, so a bad number throws and leaves the object as it
 * was.
 */
#include "host/core/LuaUtil.h"

#include "base/Error.h"
#include "engine/core/Screen.h"
#include "engine/scene/Transform.h"

namespace gamehost {
namespace {

// Shared by every caller: the first to see a change uses it up. It starts at zero, so the first
// call with a real screen size answers true.
Vector2 lastResolution{};

Vector3 Finite(float x, float y, float z) {
    if (!IsFinite(Vector3(x, y, z))) throw Error("({0}, {1}, {2}) is out of range", x, y, z);
    return {x, y, z};
}

}  // namespace

std::tuple<float, float, float> LuaUtil::GetPos(const SceneObject& o) {
    const Vector3 position = o.GetTransform().Position();
    return {position.x, position.y, position.z};
}

void LuaUtil::SetPos(SceneObject& o, float x, float y, float z) {
    o.GetTransform().SetPosition(Finite(x, y, z));
}

void LuaUtil::SetLocalPos(SceneObject& o, float x, float y, float z) {
    o.GetTransform().SetLocalPosition(Finite(x, y, z));
}

void LuaUtil::SetLocalScale(SceneObject& o, float x, float y, float z) {
    o.GetTransform().SetLocalScale(Finite(x, y, z));
}

void LuaUtil::SetRotation(SceneObject& o, float x, float y, float z) {
    o.GetTransform().SetEulerAngles(Finite(x, y, z));
}

void LuaUtil::SetLocalRotation(SceneObject& o, float x, float y, float z) {
    o.GetTransform().SetLocalEulerAngles(Finite(x, y, z));
}

void LuaUtil::TurnTo(SceneObject& o, float x, float y, float z) {
    // The forward axis is fixed to z and the given vector serves as up, which keeps the turn about
    // z.
    o.GetTransform().SetLocalRotation(LookRotation({0, 0, 1}, Finite(x, y, z)));
}

float LuaUtil::Vec2ToAngle(Vector2 v) {
    const float length = glm::length(Finite(v.x, v.y, 0));
    // A vector of almost no length counts as up, which avoids dividing by zero. The clamp keeps
    // rounding from pushing the cosine past 1, where `acos` gives NaN. Right (1, 0) has 90 from up
    // and gives -90; left (-1, 0) also has 90 and gives 90 - 360 = -270.
    const float fromUp = length < 1e-15f ? 0 : glm::degrees(std::acos(glm::clamp(v.y / length, -1.0f, 1.0f)));
    // Not `-fromUp`, which would give scripts "-0" for up.
    return v.x < 0 ? fromUp - 360 : 0 - fromUp;
}

bool LuaUtil::IsResolutionChanged() {
    const Vector2 resolution(Screen::Width(), Screen::Height());
    // When only one side changes, the old size stays remembered: 1920x1080 to 1920x1200 is false,
    // to 1080x1920 true.
    if (resolution.x == lastResolution.x || resolution.y == lastResolution.y) return false;
    lastResolution = resolution;
    return true;
}

OptionalText LuaUtil::GetLuaDir(std::string_view path, std::string_view top) {
    if (!path.starts_with(top)) return std::nullopt;
    path.remove_prefix(top.size());
    const std::size_t slash = path.rfind('/');
    // With top "/a", "/a/b/c.lua" leaves "/b/c.lua" and gives "/b", while "/a/c.lua" has its slash
    // at 0 and gives nothing.
    if (slash == 0 || slash == std::string_view::npos) return std::nullopt;
    return std::string(path.substr(0, slash));
}

}  // namespace gamehost
