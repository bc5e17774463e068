#pragma once

#include <optional>
#include <string_view>

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vector_relational.hpp>

// Space is left-handed: x points right, y up and z forward. Angles are in degrees.
// Vectors and rotations declared without a value are not initialised: write `Vector3 position{};`.

namespace gamehost {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr Quaternion kNoRotation{1, 0, 0, 0};

/// Turns about z, then x, then y.
Quaternion FromEulerAngles(Vector3 degrees);
/// Each angle from 0 up to 360.
Vector3 ToEulerAngles(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The rotation that points z along `forward`; none for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});
/// The shortest rotation that turns `from` towards `to`; none when either is a zero vector.
Quaternion FromToRotation(Vector3 from, Vector3 to);
/// Scales, then rotates, then moves.
Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

/// Clamps to 0 to 1; what is not a number becomes 0.
inline float Saturate(float value) {
    return value > 0 ? glm::min(value, 1.0f) : 0;
}

template <class Vector>
bool IsFinite(Vector vector) {
    return !glm::any(glm::isnan(vector)) && !glm::any(glm::isinf(vector));
}

/// The zero vector stays zero.
template <class Vector>
Vector Normalized(Vector vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

/// Never overshoots.
template <class Vector>
Vector MoveTowards(Vector from, Vector to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

/// One step of a critically damped spring from `current` towards `target` that never overshoots, keeping its speed
/// in `velocity`. A smoothing time of 0 or less, or no time, arrives at once and stops there.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float seconds);

/// Not premultiplied; 0 to 1 a channel.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    static Color From(Vector4 channels) { return {channels.x, channels.y, channels.z, channels.w}; }
    static Color Mix(Color from, Color to, float t) { return From(glm::mix(from.Vector(), to.Vector(), t)); }

    Vector4 Vector() const { return {r, g, b, a}; }
    Color operator*(Color other) const { return From(Vector() * other.Vector()); }
    bool operator==(const Color&) const = default;
};

/// (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() / 2.0f; }
    bool Contains(Vector2 point) const {
        return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
    }
    bool Overlaps(const Rect& other) const {
        return other.x < x + width && x < other.x + other.width && other.y < y + height &&
               y < other.y + other.height;
    }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vector3 center{};
    Vector3 size{};

    Vector3 Min() const { return center - size / 2.0f; }
    Vector3 Max() const { return center + size / 2.0f; }
    bool Contains(Vector3 point) const { return glm::clamp(point, Min(), Max()) == point; }
    bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vector3 origin{};
    /// Of length 1.
    Vector3 direction{0, 0, 1};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// A set of the 32 layers.
struct LayerMask {
    int value = ~0;

    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1) != 0; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace gamehost
