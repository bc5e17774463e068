/*
 * Checks the meshes that text labels make: four vertices for each visible glyph, none for a space.
 * CurrentMesh brings the mesh up to date when asked, so the tests change a label, ask for its mesh
 * and then look at notices, boxes or positions. Each test builds its label in a box of fixed size
 * through one helper.
 */
#include <gmock/gmock.h>

#include "engine/ui/text/RichTextText.h"
#include "engine/ui/text/Text.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

template <class T>
Handle<T> Labelled(const std::string& text) {
    const auto object = SceneObject::New("Label");
    RectTransform::Require(*object).SetSizeDelta({400, 100});
    const auto label = object->AddComponent<T>();
    label->SetText(text);
    return label;
}

TEST(RichTextText, TellsOfEachMeshFromItsLayoutButNotOfPushedVertices) {
    const auto label = Labelled<RichTextText>("a b");
    int notices = 0, dirtied = 0;
    // TextChanged is shared by the labels of this type, so the handler filters for this one. It is
    // kept in a variable because the same action has to be removed at the end: it refers to locals
    // of this test.
    const Action<Handle<RichTextText>> heard = [&](const Handle<RichTextText>& changed) {
        if (changed == label) ++notices;
    };
    RichTextText::TextChanged += heard;
    label->VerticesDirtied += [&] { ++dirtied; };

    ASSERT_EQ(label->CurrentMesh().Vertices().size(), 8u);
    EXPECT_EQ(notices, 1);
    // The space has no quad and gives -1, and the b after it takes quad 1, so quads count glyphs
    // and not characters.
    EXPECT_THAT((std::vector{label->QuadOf(0), label->QuadOf(1), label->QuadOf(2)}),
                testing::ElementsAre(0, -1, 1));

    std::vector<Vertex> moved = label->VertexData();
    for (Vertex& vertex : moved) vertex.position.y += 50;
    // The pushed vertices become the current mesh without a new layout, so neither count goes up.
    label->UpdateVertexData(moved);
    EXPECT_EQ(label->CurrentMesh().Vertices()[0].position.y, moved[0].position.y);
    EXPECT_EQ((std::pair{notices, dirtied}), (std::pair{1, 0}));

    // Another text lays it out again, which the pushed vertices do not outlast.
    label->SetText("a c");
    EXPECT_NE(label->CurrentMesh().Vertices()[0].position.y, moved[0].position.y);
    EXPECT_EQ(notices, 2);
    // An empty text still gets a layout and a notice, the third, though it has no vertices.
    label->SetText("");
    EXPECT_TRUE(label->CurrentMesh().Vertices().empty());
    EXPECT_EQ((std::pair{notices, label->VertexData().size()}), (std::pair{3, std::size_t{0}}));
    RichTextText::TextChanged -= heard;
}

TEST(Label, GivesTheBoxOfItsGlyphsAndNoneForNoGlyphs) {
    const auto label = Labelled<gamehost::Text>("Wide text");
    const Bounds mesh = label->CurrentMesh().GetBounds();
    const Rect box = label->VertexBox(label->CurrentLayout());
    EXPECT_EQ(box.Min(), Vector2(mesh.Min()));
    EXPECT_EQ(box.Max(), Vector2(mesh.Max()));
    label->SetText(" ");
    EXPECT_EQ(label->VertexBox(label->CurrentLayout()), Rect());
}

TEST(Label, MakesItsMeshAgainAsItWasForTheSameLook) {
    // As an effect has it, each mesh after the first of a look is made without anything of the label changing.
    const auto label = Labelled<gamehost::Text>("Wide text");
    // Copies the positions out, so that a later rebuild cannot change what was kept for
    // comparison.
    const auto positions = [&] {
        std::vector<Vector3> each;
        for (const Vertex& vertex : label->CurrentMesh().Vertices()) each.push_back(vertex.position);
        return std::pair(each, label->CurrentMesh().IndexCount());
    };
    for (const std::string text : {"Wide text", "Other words", "Wide text"}) {
        label->SetText(text);
        const auto first = positions();
        // "Wide text" has eight visible letters and so 32 vertices; "Other words" has ten and 40.
        // Coming back to the first text checks that nothing of the second stays behind.
        ASSERT_EQ(first.first.size(), 4 * std::ranges::count_if(text, [](char c) { return c != ' '; })) << text;
        for (int again = 0; again < 3; ++again) {
            // Forces a new mesh although the text and the look are the same.
            label->SetVerticesDirty();
            EXPECT_EQ(positions(), first) << text << " again " << again;
        }
    }
}

}  // namespace
}  // namespace gamehost::test
