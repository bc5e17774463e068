/*
 * Checks the rotation between two directions and the damped approach to a target, mainly at the
 * inputs where the plain formulas break down: opposite or zero vectors, and no time to move in.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace gamehost::test {
namespace {

TEST(FromToRotation, TurnsOneDirectionOntoAnotherAndLeavesZeroVectorsUnturned) {
    // The second and third pairs are opposite, so their cross product is zero and gives no axis to
    // turn about. The lengths differ because only directions count.
    const struct {
        Vector3 from, to;
    } cases[] = {{{1, 0, 0}, {0, 2, 0}}, {{-1, 0, 0}, {4, 0, 0}}, {{0, 1, 0}, {0, -3, 0}}, {{1, 1, 0}, {0, 0, 5}}};
    for (const auto& [from, to] : cases) {
        const Vector3 turned = FromToRotation(from, to) * glm::normalize(from);
        EXPECT_NEAR(glm::distance(turned, glm::normalize(to)), 0, 1e-5f);
    }
    for (const auto& [from, to] : {std::pair<Vector3, Vector3>{{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {0, 0, 0}}})
        EXPECT_EQ(FromToRotation(from, to), kNoRotation);
}

TEST(SmoothDamp, ApproachesWithoutOvershootAndArrivesAtOnceWithoutTime) {
    float value = 0;
    float velocity = 0;
    // Fifty frames of 0.02 seconds make one second, five times the smoothing time. The velocity is
    // carried from call to call.
    for (int frame = 0; frame < 50; ++frame) {
        const float next = SmoothDamp(value, 1, velocity, 0.2f, INFINITY, 0.02f);
        ASSERT_GE(next, value);
        ASSERT_LE(next, 1);
        value = next;
    }
    EXPECT_NEAR(value, 1, 0.01f);

    for (const auto& [smoothTime, seconds] : {std::pair{0.0f, 0.02f}, {-1.0f, 0.02f}, {0.2f, 0.0f}}) {
        // A velocity left from earlier must be cleared on arrival.
        velocity = 3;
        EXPECT_EQ(SmoothDamp(0.25f, 0.75f, velocity, smoothTime, INFINITY, seconds), 0.75f);
        EXPECT_EQ(velocity, 0);
    }
}

}  // namespace
}  // namespace gamehost::test
