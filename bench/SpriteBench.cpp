#include "BareQuads.h"
#include "Bench.h"
#include "ScriptedMoves.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawBatches.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "support/Frames.h"

namespace gamehost::bench {
namespace {

constexpr int kSprites = 10'000;
/// In pixels, which are the camera's units.
constexpr float kSide = 8;

/// Sprites of one texture, under a camera that shows a unit a pixel. Made, placed and drawn at the first call.
ScriptedMoves& Sprites() {
    static ScriptedMoves scene = [] {
        ScriptedMoves made(100, {7, 12}, {0, 0});
        const auto texture = Asset::New<Texture>(Bitmap(kSide, kSide, {204, 153, 102, 230}));
        const auto sprite = Asset::New<Sprite>(texture, Rect{}, Vector2(0, 0), 1);
        for (int i = 0; i < kSprites; ++i) {
            const auto renderer = SceneObject::New("Sprite")->AddComponent<SpriteRenderer>();
            renderer->Sprite = sprite;
            made.Add(renderer->GetTransform());
        }

        AddPixelCamera();

        made.Settle();
        return made;
    }();
    return scene;
}

void DrawMoving(benchmark::State& state) {
    Sprites().DrawMoving(state);
}

/// The same quads, moved by the same script, then put into a buffer.
void DrawBare(benchmark::State& state) {
    ScriptedMoves& scene = Sprites();
    Texture& texture = *scene.Transforms().front()->Owner().GetComponent<SpriteRenderer>()->Sprite->GetTexture();
    scene.DrawBare(state, texture, {0, 0}, kSide, {0, 0, 1, 1});
}

double DrawCalls() {
    Sprites().Move();
    DrawFrame();
    return Rendering::DrawCallCount();
}

double RebuildsWhileUnmoved() {
    Sprites();
    const auto before = DrawBatches::PlacedCount();
    for (int frame = 0; frame < 10; ++frame) DrawFrame();
    return static_cast<double>(DrawBatches::PlacedCount() - before);
}

const Ratio moving("Sprites: a frame of 10,000 moved from Lua / bare GL", 1.25, DrawMoving, DrawBare);
const Count drawCalls("Sprites: draw calls for 10,000 of one texture", 1, DrawCalls);
const Count rebuilds("Sprites: renderers placed anew in ten unmoved frames", 0, RebuildsWhileUnmoved);

}  // namespace
}  // namespace gamehost::bench
