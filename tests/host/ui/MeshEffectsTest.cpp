#include <gmock/gmock.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "host/ui/meshes/UIMirror.h"
#include "host/ui/meshes/UIOutline_PLOV.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

using testing::ElementsAre;

/// An image of 100 by 100 around its object's origin, without a canvas.
template <class G = Image>
Handle<G> Square() {
    const auto object = SceneObject::New("Square");
    RectTransform::Require(*object).SetSizeDelta({100, 100});
    return object->AddComponent<G>();
}

std::vector<float> Xs(const Geometry& mesh) {
    std::vector<float> xs;
    for (const Vertex& vertex : mesh.Vertices()) xs.push_back(vertex.position.x);
    return xs;
}

std::vector<Vector2> Positions(const Geometry& mesh) {
    std::vector<Vector2> positions;
    for (const Vertex& vertex : mesh.Vertices()) positions.emplace_back(vertex.position);
    return positions;
}

Handle<UIMirror> Mirror(Graphic& graphic, UIMirror::Type type) {
    const auto mirror = graphic.Owner().AddComponent<UIMirror>();
    mirror->SetMirrorType(type);
    return mirror;
}

TEST(UIMirror, SqueezesASimpleImageAndAddsItsMirroredCopy) {
    const auto image = Square();
    Mirror(*image, UIMirror::Type::Horizontal);
    EXPECT_THAT(Xs(image->CurrentMesh()), ElementsAre(-50, -50, 0, 0, 0, -50, 50, 50, 0, 0, 0, 50));

    image->GetComponent<UIMirror>()->SetMirrorType(UIMirror::Type::Quarter);
    EXPECT_EQ(image->CurrentMesh().Vertices().size(), 24u);
}

TEST(UIMirror, ASlicedImageLosesTheTrianglesThatItsSqueezeFlattens) {
    // A left border of 80 units passes the middle, so everything right of the middle meets there.
    const auto image = Square();
    image->SetSprite(
        Asset::New<Sprite>(Asset::New<Texture>(100, 100), Rect{}, Vector2(0.5f), 100, Vector4(80, 0, 10, 0)));
    image->SetType(ImageType::Sliced);
    Mirror(*image, UIMirror::Type::Horizontal);
    const auto positions = Positions(image->CurrentMesh());
    ASSERT_EQ(positions.size(), 12u);
    for (std::size_t i = 0; i < positions.size(); i += 3)
        EXPECT_TRUE(positions[i] != positions[i + 1] && positions[i + 1] != positions[i + 2] &&
                    positions[i] != positions[i + 2]);
    EXPECT_THAT(Xs(image->CurrentMesh()), testing::Each(testing::AllOf(testing::Ge(-50), testing::Le(50))));
}

TEST(UIMirror, WithoutASpriteSlicedSqueezesAsSimpleAndTiledAndOtherGraphicsStay) {
    const auto sliced = Square();
    sliced->SetType(ImageType::Sliced);
    Mirror(*sliced, UIMirror::Type::Horizontal);
    EXPECT_THAT(Xs(sliced->CurrentMesh()), ElementsAre(-50, -50, 0, 0, 0, -50, 50, 50, 0, 0, 0, 50));

    const auto tiled = Square();
    tiled->SetType(ImageType::Tiled);
    Mirror(*tiled, UIMirror::Type::Quarter);
    EXPECT_THAT(Xs(tiled->CurrentMesh()), ElementsAre(-50, -50, 50, 50));

    const auto raw = Square<RawImage>();
    Mirror(*raw, UIMirror::Type::Vertical);
    EXPECT_THAT(Xs(raw->CurrentMesh()), ElementsAre(-50, -50, 50, 50));
}

TEST(UIMirror, NativeSizeIsThatOfTheWholeMirroredPicture) {
    const auto image = Square();
    image->SetSprite(Asset::New<Sprite>(Asset::New<Texture>(40, 20)));
    const auto mirror = Mirror(*image, UIMirror::Type::Horizontal);
    for (const auto& [type, size] : {std::pair(UIMirror::Type::Horizontal, Vector2(80, 20)),
                                     std::pair(UIMirror::Type::Vertical, Vector2(40, 40)),
                                     std::pair(UIMirror::Type::Quarter, Vector2(80, 40))}) {
        mirror->SetMirrorType(type);
        mirror->SetNativeSize();
        EXPECT_EQ(image->GetRect().Size(), size);
    }
}

TEST(UIOutline_PLOV, GrowsEachTriangleAndKeepsItsTextureBox) {
    const auto image = Square();
    image->Owner().AddComponent<UIOutline_PLOV>()->SetWidth(2);
    const Geometry& mesh = image->CurrentMesh();
    ASSERT_EQ(mesh.Vertices().size(), 6u);
    const Vertex& bottomLeft = mesh.Vertices()[0];
    const Vertex& topRight = mesh.Vertices()[2];
    EXPECT_EQ(Vector2(bottomLeft.position), Vector2(-52, -52));
    EXPECT_EQ(Vector2(topRight.position), Vector2(52, 52));
    EXPECT_NEAR(bottomLeft.uv.x, -0.02f, 1e-6f);
    EXPECT_NEAR(topRight.uv.y, 1.02f, 1e-6f);
    for (const Vertex& vertex : mesh.Vertices()) {
        EXPECT_EQ(vertex.uv1, Vector4(0, 0, 0, 0));
        EXPECT_EQ(vertex.uv2, Vector4(1, 1, 0, 0));
    }
}

TEST(UIOutline_PLOV, LeavesTheMeshAloneUntilItWasFirstEnabled) {
    const auto image = Square();
    image->Owner().SetActive(false);
    const auto outline = image->Owner().AddComponent<UIOutline_PLOV>();
    outline->SetEnabled(false);
    image->Owner().SetActive(true);
    EXPECT_THAT(Xs(image->CurrentMesh()), ElementsAre(-50, -50, 50, 50));

    // Disabled after it ran, it still writes the texture boxes, and grows nothing.
    outline->SetEnabled(true);
    outline->SetEnabled(false);
    EXPECT_THAT(Xs(image->CurrentMesh()), ElementsAre(-50, -50, 50, 50, 50, -50));
    EXPECT_EQ(image->CurrentMesh().Vertices()[2].uv2, Vector4(1, 1, 0, 0));
}

TEST(UIOutline_PLOV, AnEdgeWithoutLengthAddsNoTextureStep) {
    const auto outline = SceneObject::New("Outline")->AddComponent<UIOutline_PLOV>();
    const Vertex corners[] = {
        {{0, 0, 0}, {}, {0.5f, 0.5f}}, {{0, 0, 0}, {}, {0.5f, 0.5f}}, {{10, 10, 0}, {}, {1, 1}}};
    Geometry mesh;
    mesh.SetTriangles(corners);
    outline->ModifyMesh(mesh);
    for (const Vertex& vertex : mesh.Vertices())
        EXPECT_TRUE(IsFinite(vertex.uv)) << vertex.uv.x << ", " << vertex.uv.y;
    EXPECT_EQ(Vector2(mesh.Vertices()[2].position), Vector2(11, 11));
}

}  // namespace
}  // namespace gamehost::test
