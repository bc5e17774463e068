/*
 * Builds a path through the same seven points with different point counts and checks its size and
 * its first point.
 */
#include <climits>

#include <gtest/gtest.h>

#include "host/effects/fabao/BezierCurveScript.h"

namespace gamehost::test {
namespace {

TEST(BezierCurveScript, APathHoldsNoMorePointsThanItsLimitWhateverItsTemplateAsks) {
    using Path = BezierCurveScript::BezierPath;
    const std::vector<Vector3> points = {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0},
                                         {4, 1, 0}, {5, 1, 0}, {6, 0, 0}};
    // Both ends count, so 100 steps make 101 points, while 0 and -7 leave just the start. For
    // INT_MAX the limit must apply before the one is added, or the int overflows.
    const std::pair<int, std::size_t> cases[] = {
        {100, 101},
        {0, 1},
        {-7, 1},
        {Path::kMaxPointCount, Path::kMaxPointCount + 1},
        {Path::kMaxPointCount + 1000, Path::kMaxPointCount + 1},
        {INT_MAX, Path::kMaxPointCount + 1},
    };
    for (const auto& [pointCount, expected] : cases) {
        Path path;
        path.pointCount = pointCount;
        path.Build(points);
        EXPECT_EQ(path.pathPoints.size(), expected) << pointCount;
        EXPECT_EQ(path.pathPoints.front(), points.front()) << pointCount;
    }
}

}  // namespace
}  // namespace gamehost::test
