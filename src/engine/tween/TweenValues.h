/*
 * Defines how tweened values are blended, added and subtracted. `Tweener` calls `Lerp` with the
 * eased progress at each step, and uses `Sum` and `Difference` to find the ends of relative and
 * incremental tweens.
 */
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <type_traits>

#include <glm/gtc/quaternion.hpp>

#include "base/Text.h"
#include "engine/core/Math.h"
#include "engine/ui/RectOffset.h"

namespace gamehost {

/// How each kind of value that tweens move lies between two ends. Where a sum means nothing (a text, a turn), the
/// sum is the second value.
namespace TweenValues {

template <class T>
    requires std::is_arithmetic_v<T>
T Lerp(T from, T to, float t) {
    // Worked out in double, so that an unsigned value can go down without wrapping. `t` is not
    // clamped, which lets an ease overshoot the ends.
    const double value = static_cast<double>(from) + (static_cast<double>(to) - static_cast<double>(from)) * t;
    if constexpr (std::is_floating_point_v<T>) return static_cast<T>(value);
    // Whole numbers round to the nearest: 0 to 10 at 0.27 gives 3, not 2.
    return static_cast<T>(std::llround(value));
}

inline Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return glm::mix(from, to, t);
}
inline Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return glm::mix(from, to, t);
}
inline Vector4 Lerp(Vector4 from, Vector4 to, float t) {
    return glm::mix(from, to, t);
}
inline Color Lerp(Color from, Color to, float t) {
    return Color::From(glm::mix(from.Vector(), to.Vector(), t));
}
inline Rect Lerp(Rect from, Rect to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.width, to.width, t),
            Lerp(from.height, to.height, t)};
}
inline Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    return glm::slerp(from, to, t);
}
/// The end's text grows character by character.
std::string Lerp(const std::string& from, const std::string& to, float t);
OptionalText Lerp(const OptionalText& from, const OptionalText& to, float t);
std::shared_ptr<RectOffset> Lerp(const std::shared_ptr<RectOffset>& from, const std::shared_ptr<RectOffset>& to,
                                 float t);

// Strings and quaternions do have a `+`, but it would join texts or add components, so they are
// ruled out by name.
template <class T>
T Sum(const T& a, const T& b) {
    if constexpr (requires { a + b; } && !std::is_same_v<T, std::string> && !std::is_same_v<T, Quaternion>) {
        return static_cast<T>(a + b);
    } else {
        return b;
    }
}

// For an incremental tween from 2 to 5 the step is 3, so the second loop runs from 5 to 8. For a
// turn the step is the end itself, so later loops start and finish there.
template <class T>
T Difference(const T& a, const T& b) {
    if constexpr (requires { a - b; } && !std::is_same_v<T, Quaternion>) {
        return static_cast<T>(a - b);
    } else {
        return a;
    }
}

}  // namespace TweenValues

}  // namespace gamehost
