#include <gmock/gmock.h>

#include "engine/ui/text/Text.h"
#include "host/ui/text/FontGradient.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

/// Four vertices at the heights given.
Geometry AtHeights(std::initializer_list<float> heights) {
    Geometry mesh;
    std::vector<Vertex> vertices;
    for (const float y : heights) vertices.push_back({.position = {0, y, 0}});
    mesh.EditVertices() = vertices;
    return mesh;
}

TEST(FontGradient, ColoursFromTheLowestToTheHighestVertex) {
    const auto label = SceneObject::New("Label");
    label->AddComponent<gamehost::Text>();
    const auto gradient = label->AddComponent<FontGradient>();
    gradient->topColor = Color32{255, 0, 0, 255}.ToColor();
    gradient->bottomColor = Color32{0, 0, 255, 101}.ToColor();
    const struct {
        std::initializer_list<float> heights;
        std::vector<Color32> colors;
    } cases[] = {
        {{}, {}},
        {{5, 5}, {{0, 0, 255, 101}, {0, 0, 255, 101}}},
        {{0, 10, 5}, {{0, 0, 255, 101}, {255, 0, 0, 255}, {127, 0, 127, 178}}},
    };
    for (const auto& [heights, colors] : cases) {
        Geometry mesh = AtHeights(heights);
        gradient->ModifyMesh(mesh);
        std::vector<Color32> found;
        for (const Vertex& vertex : mesh.Vertices()) found.push_back(vertex.color);
        EXPECT_EQ(found, colors) << heights.size() << " vertices";
    }
}

}  // namespace
}  // namespace gamehost::test
