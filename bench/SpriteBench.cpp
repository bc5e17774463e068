#include "BareQuads.h"
#include "Bench.h"
#include "bindings/LuaBinder.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawBatches.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "lua/Reference.h"
#include "support/Frames.h"

namespace gamehost::bench {
namespace {

constexpr int kSprites = 10'000;
/// In pixels, which are the camera's units.
constexpr float kSide = 8;

/// Takes the transforms one by one, and gives what moves them all in a frame: each steps a pixel to the right and
/// back, from its place in rows from the bottom left of the screen.
constexpr std::string_view kMover = R"(
local transforms, V3, floor = {}, Engine.Vector3.New, math.floor
local function move(frame)
    local shift = frame % 2
    for i = 1, #transforms do
        transforms[i].LocalPosition = V3((i - 1) % 100 * 7 + shift, floor((i - 1) / 100) * 12, 0)
    end
end
return function(transform)
    transforms[#transforms + 1] = transform
    return move
end
)";

struct Scene {
    std::shared_ptr<lua::State> state;
    std::vector<Transform*> transforms;
    lua::Function move;
    int frame = 0;

    void Move() { move.Call(++frame); }
};

/// Sprites of one texture, under a camera that shows a unit a pixel. Made, placed and drawn at the first call.
Scene& Sprites() {
    static Scene scene = [] {
        Scene made{lua::State::Create()};
        LuaBinder::Bind(*made.state);
        const auto add = made.state->LoadString(kMover, "bench").Call<lua::Function>();

        const auto texture = Asset::New<Texture>(Bitmap(kSide, kSide, {204, 153, 102, 230}));
        const auto sprite = Asset::New<Sprite>(texture, Rect{}, Vector2(0, 0), 1);
        for (int i = 0; i < kSprites; ++i) {
            const auto renderer = SceneObject::New("Sprite")->AddComponent<SpriteRenderer>();
            renderer->Sprite = sprite;
            made.transforms.push_back(&renderer->GetTransform());
            made.move = add.Call<lua::Function>(made.transforms.back());
        }

        const auto camera = SceneObject::New("Camera")->AddComponent<Camera>();
        camera->Orthographic = true;
        camera->OrthographicSize = Screen::Height() / 2.0f;
        camera->GetTransform().SetPosition({Screen::Width() / 2.0f, Screen::Height() / 2.0f, -10});

        made.Move();
        test::StepFrames();
        Rendering::DrawFrame();
        return made;
    }();
    return scene;
}

void DrawMoving(benchmark::State& state) {
    Scene& scene = Sprites();
    for (auto _ : state) {
        scene.Move();
        DrawFrame();
    }
}

/// The same quads, moved by the same script, then put into a buffer.
void DrawBare(benchmark::State& state) {
    Scene& scene = Sprites();
    const Vector2 screen(Screen::Width(), Screen::Height());
    BareQuads bare(*scene.transforms.front()->Owner().GetComponent<SpriteRenderer>()->Sprite->GetTexture());
    Geometry quads;
    for (auto _ : state) {
        scene.Move();
        quads.Clear();
        for (const Transform* transform : scene.transforms) {
            const Vector2 min = Vector2(transform->Position()) / screen * 2.0f - 1.0f;
            quads.AppendQuad(Rect::Between(min, min + kSide / screen * 2.0f), {0, 0, 1, 1});
        }
        bare.Draw(quads);
    }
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
