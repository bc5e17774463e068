#include <gmock/gmock.h>

#include "host/ui/masks/PLOV_VertIndexAsUV1.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

using testing::ElementsAre;

TEST(VertIndexAsUV1, EachQuadCountsOnFromTheLast) {
    const auto corners = SceneObject::New("Image")->AddComponent<PLOV_VertIndexAsUV1>();
    Geometry mesh;
    mesh.AppendQuad({0, 0, 10, 10}, {0, 0, 1, 1});
    mesh.AppendQuad({10, 0, 10, 10}, {0, 0, 1, 1});
    for (Vertex& vertex : mesh.EditVertices()) vertex.uv1 = {7, 7, 5, 6};

    corners->ModifyMesh(mesh);
    std::vector<Vector4> written;
    for (const Vertex& vertex : mesh.Vertices()) written.push_back(vertex.uv1);
    EXPECT_THAT(written,
                ElementsAre(Vector4(0, 0, 5, 6), Vector4(0, 1, 5, 6), Vector4(1, 1, 5, 6), Vector4(1, 0, 5, 6),
                            Vector4(2, 2, 5, 6), Vector4(2, 3, 5, 6), Vector4(3, 3, 5, 6), Vector4(3, 2, 5, 6)));
}

}  // namespace
}  // namespace gamehost::test
