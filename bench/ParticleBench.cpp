#include "BareQuads.h"
#include "Bench.h"
#include "engine/core/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace gamehost::bench {
namespace {

constexpr int kParticles = 10'000;
/// Units; the camera shows 10 units from the bottom of the screen to its top.
constexpr float kSize = 0.25f;
constexpr float kHalfHeight = 5;

/// Made, with its particles born and drawn, at the first call. They drift slowly and outlive the run.
ParticleSystem& FullSystem() {
    static Handle<ParticleSystem> system;
    if (system) return *system;
    const auto camera = SceneObject::New("Camera")->AddComponent<Camera>();
    camera->Orthographic = true;
    camera->OrthographicSize = kHalfHeight;
    camera->GetTransform().SetPosition({0, 0, -10});

    system = SceneObject::New("Particles")->AddComponent<ParticleSystem>();
    system->MaxParticles = kParticles;
    system->RateOverTime = 0;
    system->Bursts = {{.Count = kParticles}};
    system->Shape = ParticleShape::Box;
    system->BoxSize = {5, 9, 0};
    system->StartLifetime = 1e6f;
    system->StartSpeed = 0.01f;
    system->StartSize = kSize;
    system->StartColor = Color{0.8f, 0.6f, 0.4f, 0.85f};
    system->Owner().AddComponent<ParticleSystemRenderer>();
    DrawFrame();
    return *system;
}

void DrawParticles(benchmark::State& state) {
    FullSystem();
    for (auto _ : state) DrawFrame();
}

/// The quads of the particles where they stand, with a white texture as the default material has.
void DrawBare(benchmark::State& state) {
    const ParticleSystem& system = FullSystem();
    const Vector2 toClip = 1.0f / Vector2(kHalfHeight * Screen::Width() / Screen::Height(), kHalfHeight);
    Geometry quads;
    for (const Particle& particle : system.Particles()) {
        const Vector2 centre(particle.position);
        quads.AppendQuad(Rect::Between((centre - kSize / 2) * toClip, (centre + kSize / 2) * toClip), {0, 0, 1, 1},
                         Color32::From(particle.color));
    }
    BareQuads bare(*Asset::New<Texture>(Bitmap(1, 1, {255, 255, 255, 255})));
    for (auto _ : state) bare.Draw(quads);
}

double DrawCalls() {
    FullSystem();
    DrawFrame();
    return Rendering::DrawCallCount();
}

std::size_t AllocationsOfTenFrames() {
    const std::size_t before = Allocations();
    for (int frame = 0; frame < 10; ++frame) DrawFrame();
    return Allocations() - before;
}

/// What the particles add to the allocations of ten whole frames, each moving them, rebuilding their quads and
/// drawing them, over ten frames of the same scene without them.
double AllocationsInTenFrames() {
    ParticleSystem& system = FullSystem();
    const std::size_t drawing = AllocationsOfTenFrames();
    system.Owner().SetActive(false);
    DrawFrame();
    const std::size_t bare = AllocationsOfTenFrames();
    return static_cast<double>(drawing) - static_cast<double>(bare);
}

const Ratio drawing("Particles: 10,000 of one system / the same quads in bare GL", 1.5, DrawParticles, DrawBare);
const Count drawCalls("Particles: draw calls for 10,000 of one system", 1, DrawCalls);
const Count allocations("Particles: allocations in ten frames of 10,000", 0, AllocationsInTenFrames);

}  // namespace
}  // namespace gamehost::bench
