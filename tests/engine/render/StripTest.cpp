#include <gmock/gmock.h>

#include "engine/render/Strip.h"

namespace gamehost::test {
namespace {

std::vector<Vector3> PositionsOf(const Geometry& geometry) {
    std::vector<Vector3> positions;
    for (const Vertex& vertex : geometry.Vertices()) positions.push_back(vertex.position);
    return positions;
}

MATCHER_P(Near, expected, "") {
    return glm::length(arg - expected) < 1e-5f;
}

TEST(Strip, JoinsItsCornersAndSkipsWhatHasNoLength) {
    const auto strip = [](std::vector<Vector3> places) {
        std::vector<StripPoint> points;
        for (const Vector3 place : places) points.push_back({place, 2});
        MeasureAlong(points);
        Geometry geometry;
        AppendStrip(geometry, points);
        return geometry;
    };
    using ::testing::ElementsAre;

    // Left of the way first, then right; a right angle is mitred to its corner, √2 out.
    const Geometry turn = strip({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
    EXPECT_THAT(PositionsOf(turn),
                ElementsAre(Near(Vector3(0, 1, 0)), Near(Vector3(0, -1, 0)), Near(Vector3(3, 1, 0)),
                            Near(Vector3(5, -1, 0)), Near(Vector3(3, 4, 0)), Near(Vector3(5, 4, 0))));
    EXPECT_EQ(turn.IndexCount(), 2 * 12);
    EXPECT_EQ(turn.Vertices()[2].uv, Vector2(0.5f, 0));

    // A point on top of the one before is left out, and one point alone is no band.
    EXPECT_EQ(strip({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}}).Vertices().size(), 4u);
    EXPECT_TRUE(strip({{1, 1, 0}, {1, 1, 0}}).Vertices().empty());
    EXPECT_TRUE(strip({}).Vertices().empty());

    // Turning straight back stays within the mitre's limit.
    for (const Vector3 place : PositionsOf(strip({{0, 0, 0}, {4, 0, 0}, {0, 0, 0}})))
        EXPECT_LE(glm::length(place - Vector3(glm::clamp(place.x, 0.0f, 4.0f), 0, 0)), 4.0f);
}

}  // namespace
}  // namespace gamehost::test
