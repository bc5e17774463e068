/*
 * Converts between quaternions and Euler angles, axes or directions, and adds a spring step, a
 * transform matrix and colour parsing. `ToEulerAngles` takes apart the exact order that
 * `FromEulerAngles` builds, so the two must change together. Directions are normalised first, and
 * those too short to normalise give no rotation.
 */
#include "engine/core/Math.h"

#include <charconv>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gamehost {

Quaternion FromEulerAngles(Vector3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vector3 ToEulerAngles(Quaternion rotation) {
    // The entry m[2][1] is minus the sine of x. The entries read for y and z are scaled by the
    // cosine of x, which vanishes near 90 degrees, hence the second branch.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    Vector3 radians{std::asin(glm::clamp(-m[2][1], -1.0f, 1.0f)), 0, 0};
    if (std::abs(m[2][1]) < 0.999999f) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, y and z turn about the same axis.
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }
    Vector3 degrees = glm::degrees(radians);
    // An angle of -90 becomes 270, while rounding noise such as -0.00005 becomes 0 instead of
    // almost 360.
    for (int i = 0; i < 3; ++i) degrees[i] = degrees[i] < -1e-4f ? degrees[i] + 360 : std::max(0.0f, degrees[i]);
    return degrees;
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    return axis == Vector3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vector3(0)) return kNoRotation;
    Vector3 right = Normalized(glm::cross(up, forward));
    // Here `up` is zero or parallel to `forward`. The substitute is x, or -z when `forward` leans
    // along x, so it is never parallel to `forward`.
    if (right == Vector3(0)) right = std::abs(forward.x) < 0.5f ? Vector3(1, 0, 0) : Vector3(0, 0, -forward.x);
    const Vector3 top = Normalized(glm::cross(forward, right));
    // The substitute for `right` need be neither perpendicular nor of length 1, so the first
    // column is computed again.
    return glm::quat_cast(glm::mat3(glm::cross(top, forward), top, forward));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    if (from == Vector3(0) || to == Vector3(0)) return kNoRotation;
    const float cosine = glm::dot(from, to);
    if (cosine < -0.999999f) {
        // Opposite: half a turn about any axis across them.
        Vector3 axis = glm::cross(Vector3(1, 0, 0), from);
        if (glm::length(axis) < 1e-3f) axis = glm::cross(Vector3(0, 1, 0), from);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    // At a right angle, 1 + 0 and a cross product of length 1 normalise to 0.707 each, which is
    // half the angle, 45 degrees. Opposite vectors would give zero length here.
    return glm::normalize(Quaternion(1 + cosine, glm::cross(from, to)));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float seconds) {
    // Written as negations so that NaN also ends here.
    if (!(smoothTime > 0) || !(seconds > 0)) {
        velocity = 0;
        return target;
    }
    const float omega = 2 / smoothTime;
    const float x = omega * seconds;
    // Approximates exp(-x): x = 1 gives 1 / 2.715 = 0.368.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // With a maximum speed of 10 and a time of 0.5, the spring pulls over at most 5 units, towards
    // a `goal` nearer than `target`.
    const float change = glm::clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;
    const float temp = (velocity + omega * change) * seconds;
    velocity = (velocity - omega * temp) * decay;
    float next = goal + (change + temp) * decay;
    // Past the target: stop on it.
    if ((target - current > 0) == (next > target)) {
        next = target;
        velocity = 0;
    }
    return next;
}

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns applies the scale before the rotation.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vector4(position, 1);
    return matrix;
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    const std::size_t digits = text.size() < 6 ? 1 : 2;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

    // Alpha stays 1 when the text has none.
    Vector4 channels(1);
    for (int i = 0; !text.empty(); ++i, text.remove_prefix(digits)) {
        unsigned value = 0;
        const std::string_view channel = text.substr(0, digits);
        // Both digits must be read: "1G" stops at the G and is refused.
        if (std::from_chars(channel.begin(), channel.end(), value, 16).ptr != channel.end()) return std::nullopt;
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return From(channels);
}

}  // namespace gamehost
