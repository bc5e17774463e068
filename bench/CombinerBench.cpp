#include "BareQuads.h"
#include "Bench.h"
#include "ScriptedMoves.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "host/effects/combiner/DMCManager.h"
#include "support/Frames.h"

namespace gamehost::bench {
namespace {

constexpr int kFollowers = 2'000;
/// In pixels, which are the camera's units: a follower's quad spans two units of its own space.
constexpr float kSide = 8;

/// Followers of one picture, under a camera that shows a unit a pixel. Made, photographed and drawn at the first
/// call.
ScriptedMoves& Followers() {
    static ScriptedMoves scene = [] {
        ScriptedMoves made(80, {9, 12}, {kSide / 2, kSide / 2});
        const auto texture = Asset::New<Texture>(Bitmap(16, 16, {204, 153, 102, 230}));
        const auto source = SceneObject::New("Source")->AddComponent<SpriteRenderer>();
        source->Sprite = Asset::New<Sprite>(*texture, Rect{}, Vector2(0.5f), 8);

        DMCManager& combiner = *DMCManager::Instance();
        for (int i = 0; i < kFollowers; ++i) {
            const auto follower = SceneObject::New("Follower");
            follower->GetTransform().SetLocalScale(Vector3(kSide / 2));
            if (i == 0) {
                combiner.AddElementByObj("picture", follower, source->Owner(), 4, 6, 1, "Default");
            } else {
                combiner.AddElementByHash("picture", follower);
            }
            made.Add(follower->GetTransform());
        }

        AddPixelCamera();

        // Parked behind the grab camera, the source would still cost the screen's camera a draw of its own.
        source->Owner().SetActive(false);
        made.Settle();
        return made;
    }();
    return scene;
}

void DrawMoving(benchmark::State& state) {
    Followers().DrawMoving(state);
}

/// The same quads, moved by the same script, then put into a buffer.
void DrawBare(benchmark::State& state) {
    ScriptedMoves& scene = Followers();
    const auto atlas = DMCManager::Instance()->GetMeshObjByHash("picture")->GetComponent<MeshRenderer>();
    scene.DrawBare(state, *atlas->SharedMaterial()->MainTexture(), Vector2(-kSide / 2), kSide,
                   {0, 0, 0.25f, 0.25f});
}

double DrawCalls() {
    Followers().Move();
    DrawFrame();
    return Rendering::DrawCallCount();
}

/// What ten frames of moving them, passing over the batch and rebuilding the mesh's geometry allocate. The
/// drawing itself is the engine's, and the same for every renderer.
double AllocationsInTenFrames() {
    ScriptedMoves& scene = Followers();
    const auto mesh = DMCManager::Instance()->GetMeshObjByHash("picture")->GetComponent<MeshFilter>()->Mesh;
    const std::size_t before = Allocations();
    for (int frame = 0; frame < 10; ++frame) {
        scene.Move();
        test::StepFrames();
        mesh->GetGeometry();
    }
    return static_cast<double>(Allocations() - before);
}

const Ratio moving("Combiner: a frame of 2,000 followers moved from Lua / bare GL", 1.25, DrawMoving, DrawBare);
const Count drawCalls("Combiner: draw calls for 2,000 followers of one atlas", 1, DrawCalls);
const Count allocations("Combiner: allocations in ten frames of 2,000 moving followers", 0,
                        AllocationsInTenFrames);

}  // namespace
}  // namespace gamehost::bench
