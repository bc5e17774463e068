/*
 * Checks that drawing an unchanged scene again places no sprite anew, and that a change to one
 * sprite costs the placing of that one alone. The test alters a sprite, draws two frames and reads
 * how far the counter of DrawBatches has moved in each.
 */
#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawBatches.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

/// How many sprites were placed anew in the joined geometry to draw a frame.
std::int64_t PlacedInAFrame() {
    // The counter runs on from frame to frame, so only its growth across this frame counts.
    const auto before = DrawBatches::PlacedCount();
    StepFrames();
    Rendering::DrawFrame();
    return DrawBatches::PlacedCount() - before;
}

TEST(DrawBatches, PlacesOnlyTheSpritesThatChanged) {
    Screen::SetSize(100, 100);
    SceneObject::New("Camera")->AddComponent<Camera>()->GetTransform().SetPosition({0, 0, -10});
    const auto texture = Asset::New<Texture>(Bitmap(4, 4, {255, 255, 255}));
    const auto whole = Asset::New<Sprite>(texture);
    std::vector<Handle<SpriteRenderer>> renderers;
    for (int i = 0; i < 10; ++i) {
        renderers.push_back(SceneObject::New("Sprite")->AddComponent<SpriteRenderer>());
        renderers.back()->Sprite = whole;
    }
    EXPECT_EQ(PlacedInAFrame(), 10);
    EXPECT_EQ(PlacedInAFrame(), 0);

    // The changes add up on the same sprite, so each has to differ from the state the last one
    // left. The other part is cut from the same texture.
    const std::pair<const char*, std::function<void(SpriteRenderer&)>> changes[] = {
        {"moved", [](SpriteRenderer& sprite) { sprite.GetTransform().SetPosition({1, 0, 0}); }},
        {"turned", [](SpriteRenderer& sprite) { sprite.GetTransform().SetEulerAngles({0, 0, 30}); }},
        {"another part",
         [&](SpriteRenderer& sprite) { sprite.Sprite = Asset::New<Sprite>(texture, Rect{0, 0, 2, 2}); }},
        {"tinted", [](SpriteRenderer& sprite) { sprite.Color = {1, 0, 0, 1}; }},
        {"flipped", [](SpriteRenderer& sprite) { sprite.FlipY = true; }},
    };
    for (const auto& [name, change] : changes) {
        change(*renderers[3]);
        EXPECT_EQ(PlacedInAFrame(), 1) << name;
        // The second frame shows that the change was taken in and is not placed again.
        EXPECT_EQ(PlacedInAFrame(), 0) << name;
    }

    // Another list of parts is placed anew as a whole.
    renderers[5]->SetEnabled(false);
    EXPECT_EQ(PlacedInAFrame(), 9);
    EXPECT_EQ(PlacedInAFrame(), 0);
    MainLoop::Shutdown();
}

}  // namespace
}  // namespace gamehost::test
