#include <gmock/gmock.h>

#include "engine/render/Mesh.h"

namespace gamehost::test {
namespace {

using ::testing::ElementsAre;

TEST(Mesh, KeepsOnlyTheTrianglesOfVerticesItHasAsTheyChange) {
    Mesh mesh;
    const std::vector<Vector3> three = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    const std::vector<Vector3> four = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    const std::vector<int> quad = {0, 1, 2, 2, 3, 0};

    mesh.Assign(four, {}, quad);
    EXPECT_THAT(mesh.GetGeometry().Indices(), ElementsAre(0, 1, 2, 2, 3, 0));

    // The same triangles over fewer vertices lose the one that names a missing vertex, and win it back.
    mesh.Assign(three, {}, quad);
    EXPECT_THAT(mesh.GetGeometry().Indices(), ElementsAre(0, 1, 2));
    mesh.Assign(four, {}, quad);
    EXPECT_THAT(mesh.GetGeometry().Indices(), ElementsAre(0, 1, 2, 2, 3, 0));

    // Moved vertices are drawn where they are now; the triangles stay.
    mesh.Assign(std::vector<Vector3>(4, Vector3(5, 5, 0)), {}, quad);
    EXPECT_EQ(mesh.GetGeometry().Vertices()[3].position, Vector3(5, 5, 0));
    EXPECT_EQ(mesh.GetGeometry().IndexCount(), 6);

    mesh.SetTriangles({3, 2, 1});
    EXPECT_THAT(mesh.GetGeometry().Indices(), ElementsAre(3, 2, 1));
}

}  // namespace
}  // namespace gamehost::test
