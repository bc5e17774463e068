/*
 * Checks how UI graphics are built, modified, clipped, culled and batched, mostly by reading
 * pixels of the drawn screen. The fixture centres a white square of 100 pixels on a screen of 300,
 * so it covers 100 to 200 across, and a canvas position x lies at screen column 150 + x. Small
 * modifier and clipper classes join the square's object as components and change its mesh,
 * material or clip area. Other tests ask the graphic directly for its mesh, or count rebuilds and
 * draw calls.
 */
#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Clipper.h"
#include "engine/ui/GraphicModifier.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LineLayout.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

constexpr Color32 kBlack{0, 0, 0};
constexpr Color32 kWhite;
constexpr Color32 kRed{255, 0, 0};

/// Doubles the mesh's size and draws it red.
class Swell : public GraphicModifier {
public:
    void ModifyMesh(Geometry& mesh) override {
        for (Vertex& vertex : mesh.EditVertices()) vertex.position *= 2;
    }
    Handle<Material> ModifyMaterial(const Handle<Material>& material) override {
        // The copy keeps the red out of the material passed in, which other graphics may share.
        const auto red = material->Duplicate().As<Material>();
        red->SetMainColor(kRed.ToColor());
        return red;
    }
};

/// Takes the mesh as a triangle stream and puts it back, also while it is disabled.
class Streamer : public GraphicModifier {
public:
    bool Applies() const override { return true; }
    void ModifyMesh(Geometry& mesh) override {
        // A quad of four vertices comes out as six, one for each triangle corner, and goes back in
        // that longer form.
        mesh.GetTriangles(stream);
        mesh.SetTriangles(stream);
        ++runs;
    }
    std::vector<Vertex> stream;
    int runs = 0;
};

/// Gives the vertices a channel that only a full vertex carries.
class Marker : public GraphicModifier {
public:
    void ModifyMesh(Geometry& mesh) override {
        for (Vertex& vertex : mesh.EditVertices()) vertex.uv1 = {1, 0, 0, 1};
    }
};

class SelfClipper : public Clipper {
    void PerformClipping() override {
        const auto area = CombinedArea(ClassOf<Clipper>());
        // Without a common area the second argument turns clipping off, and the empty rectangle is
        // a mere filler.
        GetComponent<Graphic>()->SetClipRect(area ? area->rect : Rect(), area.has_value());
    }
};

/// A white square of 100 pixels in the middle of a screen of 300.
class GraphicTest : public testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(300, 300);
        canvas = SceneObject::New("Canvas");
        canvas->AddComponent<Canvas>();
        square = SceneObject::New("Square", canvas.Get());
        square->AddComponent<Image>();
    }
    void TearDown() override { MainLoop::Shutdown(); }

    // Samples the middle row, which crosses the square. A change to the scene shows in the next
    // call without a frame being stepped.
    static Color32 PixelAt(int x) { return Rendering::ReadScreen().At(x, 150); }

    Handle<SceneObject> canvas;
    Handle<SceneObject> square;
};

TEST_F(GraphicTest, ModifiersAndClippersJoinIn) {
    EXPECT_EQ(PixelAt(60), kBlack);
    // Doubling about the centre makes the square cover 50 to 250, so column 60 turns red.
    const auto swell = square->AddComponent<Swell>();
    EXPECT_EQ(PixelAt(60), kRed);
    // The clip area comes from the rectangle of the object, not from the swollen mesh: 100 to 200,
    // less 20 on the left, starts at 120. Disabling the swell takes away the red, but column 120
    // stays inside both the square and the clip area.
    square->AddComponent<SelfClipper>()->Padding = {20, 0, 0, 0};
    EXPECT_EQ(PixelAt(119), kBlack);
    EXPECT_EQ(PixelAt(120), kRed);
    swell->SetEnabled(false);
    EXPECT_EQ(PixelAt(120), kWhite);
}

TEST_F(GraphicTest, MeshesWithAndWithoutTheFullChannelsShareADrawCall) {
    // The canvas sends compact vertices until the marked square, and full ones from there on.
    for (const auto& [name, x] : {std::pair("Marked", 100.0f), std::pair("Plain", -100.0f)}) {
        const auto object = SceneObject::New(name, canvas.Get());
        object->AddComponent<Image>();
        object->GetTransform().SetLocalPosition({x, 0, 0});
        if (x > 0) object->AddComponent<Marker>();
    }
    EXPECT_EQ(PixelAt(50), kWhite);
    EXPECT_EQ(PixelAt(150), kWhite);
    EXPECT_EQ(PixelAt(250), kWhite);
    EXPECT_EQ(Rendering::DrawCallCount(), 1);
}

TEST_F(GraphicTest, AClippableIsCulledWhereItsRectangleMissesUntilReleased) {
    // The square spans -50 to 50 in the canvas, whose origin is the middle of the screen.
    Graphic& graphic = *square->GetComponent<Image>();
    EXPECT_TRUE(graphic.HasMoved());
    // The height is negative, so the rectangle reaches from 40 down to -60 and still meets the
    // square. Cull also takes note of the position, which is why HasMoved turns false.
    graphic.Cull({30, 40, 15, -100}, true);
    EXPECT_FALSE(graphic.IsCulled());
    EXPECT_FALSE(graphic.HasMoved());

    square->GetTransform().SetLocalPosition({100, 0, 0});
    EXPECT_TRUE(graphic.HasMoved());
    // The square now spans 50 to 150 across, and the same rectangle ends at 45, so they miss each
    // other.
    graphic.Cull({30, 40, 15, -100}, true);
    EXPECT_TRUE(graphic.IsCulled());
    EXPECT_EQ(PixelAt(250), kBlack);

    // This clip covers columns 200 to 225 and would hide column 250 even without the culling, so
    // the white pixel shows that ReleaseClip drops both.
    graphic.SetClipRect({50, -50, 25, 100}, true);
    graphic.ReleaseClip();
    EXPECT_EQ(PixelAt(250), kWhite);
    // An area that is not valid culls the graphic whatever its rectangle says.
    graphic.Cull({}, false);
    EXPECT_EQ(PixelAt(250), kBlack);
}

TEST_F(GraphicTest, AGraphicAddedToAnObjectThatMovedUnheardHearsItsNextMove) {
    // Moves the fixture's square off the screen, so that the pixels below belong to the late one.
    square->GetTransform().SetLocalPosition({1000, 0, 0});
    const auto late = SceneObject::New("Late", canvas.Get());
    late->AddComponent<RectTransform>();
    Transform& transform = late->GetTransform();
    for (const float x : {10.0f, 0.0f}) {
        transform.SetLocalPosition({x, 0, 0});
        // Asking for the matrix settles each move while no graphic listens yet. The image added
        // afterwards must still hear the move to 100.
        transform.LocalToWorld();
    }
    late->AddComponent<Image>();
    EXPECT_EQ(PixelAt(150), kWhite);
    transform.SetLocalPosition({100, 0, 0});
    EXPECT_EQ(PixelAt(150), kBlack);
    EXPECT_EQ(PixelAt(250), kWhite);
}

TEST_F(GraphicTest, ModifiersSeeSixVerticesAQuadAndPutBackPlainTriangles) {
    Graphic& graphic = *square->GetComponent<Image>();
    const auto streamer = square->AddComponent<Streamer>();
    int dirtied = 0;
    graphic.VerticesDirtied += [&] { ++dirtied; };

    // Bottom left, top left, top right; top right, bottom right, bottom left.
    const Geometry& mesh = graphic.CurrentMesh();
    std::vector<Vector2> corners;
    for (const Vertex& vertex : streamer->stream) corners.emplace_back(vertex.position);
    EXPECT_THAT(corners, testing::ElementsAre(Vector2(-50, -50), Vector2(-50, 50), Vector2(50, 50),
                                              Vector2(50, 50), Vector2(50, -50), Vector2(-50, -50)));
    EXPECT_THAT(mesh.Indices(), testing::ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(mesh.Vertices().size(), 6u);
    EXPECT_EQ(dirtied, 0) << "a direct rebuild is no change to hear of";

    streamer->SetEnabled(false);
    graphic.CurrentMesh();
    // Applies stays true for the disabled modifier, so the rebuild runs it a second time.
    EXPECT_EQ(streamer->runs, 2);
    EXPECT_EQ(dirtied, 1);
}

TEST_F(GraphicTest, AnUnchangedCanvasRebuildsNothing) {
    canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({700, 700});
    canvas->AddComponent<ColumnLayout>();
    square->AddComponent<SelfClipper>();
    // The count keeps running across frames, so the difference before and after gives the rebuilds
    // of one frame. The scaler, the layout and the clipper are there to show that their work does
    // not dirty an unchanged canvas.
    const auto rebuildsOfAFrame = [] {
        const int before = CanvasContent::RebuildCount();
        StepFrames();
        Rendering::DrawFrame();
        return CanvasContent::RebuildCount() - before;
    };
    EXPECT_GT(rebuildsOfAFrame(), 0);
    EXPECT_EQ(rebuildsOfAFrame(), 0);

    // A move makes the batches again, but neither the list nor a mesh.
    square->GetTransform().SetLocalScale(Vector3(2));
    EXPECT_EQ(rebuildsOfAFrame(), 1);
}

}  // namespace
}  // namespace gamehost::test
