/*
 * Runs a small particle simulation on the CPU and draws it as quads in the graphic's mesh. The
 * living flakes fill the first m_count places of m_flakes, and the places after them are spare.
 * Each late frame Simulate ages and moves the living, then emits what the rate owes, and marks the
 * vertices dirty so that PopulateMesh builds the quads anew.
 */
#include "engine/particles/ui/CanvasEmitter.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"

namespace gamehost {
namespace {

// Bounds the array and also the flakes owed in one step, which keeps the cast to int in Simulate
// within range.
constexpr int kLimit = 10'000;

}  // namespace

Handle<Texture> CanvasEmitter::MainTexture() const {
    return m_sprite ? m_sprite->GetTexture() : Handle<Texture>();
}

// The array's size is the capacity, so a changed MaxParticles takes effect at the next Emit or
// step. Lowering it cuts off the flakes at the end; a negative one counts as 0.
void CanvasEmitter::Reserve() {
    const auto size = static_cast<std::size_t>(std::clamp(MaxParticles, 0, kLimit));
    if (size == m_flakes.size()) return;
    m_flakes.resize(size);
    m_count = std::min(m_count, size);
}

void CanvasEmitter::Emit(int count) {
    Reserve();
    const Rect& rect = GetRect();
    for (; count > 0 && m_count < m_flakes.size(); --count) {
        Flake& flake = m_flakes[m_count++];
        flake.position = {rect.x + rect.width * Random::Value(), rect.y + rect.height * Random::Value()};
        const Vector2 spread(Random::Value(), Random::Value());
        // Each axis has its own random number: between (0, 100) and (10, 200), a spread of (0.5,
        // 0.25) gives (5, 125).
        flake.velocity = MinVelocity + (MaxVelocity - MinVelocity) * spread;
        flake.lifetime = Lifetime.At(Random::Value());
        flake.size = StartSize.At(Random::Value());
        flake.age = 0;
    }
    SetVerticesDirty();
}

void CanvasEmitter::Clear() {
    if (std::exchange(m_count, 0) > 0) SetVerticesDirty();
}

void CanvasEmitter::Simulate(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0)) return;
    Reserve();
    const bool had = m_count > 0;
    for (std::size_t i = 0; i < m_count;) {
        Flake& flake = m_flakes[i];
        flake.age += seconds;
        if (!(flake.age < flake.lifetime)) {
            // The last takes the place of the dead, so the array stays packed.
            flake = m_flakes[--m_count];
            // The index stays, because the flake moved in here has not had its step yet.
            continue;
        }
        flake.velocity += Gravity * seconds;
        flake.position += flake.velocity * seconds;
        ++i;
    }
    if (m_playing) {
        // At a Rate of 10, a step of 0.25 seconds owes 2.5 flakes: 2 are emitted now and 0.5 waits
        // for the next step.
        m_rateCarry = std::min(m_rateCarry + std::max(Rate, 0.0f) * seconds, static_cast<float>(kLimit));
        // A NaN would otherwise stay in the carry and stop the emission even after Rate is a
        // number again.
        if (std::isnan(m_rateCarry)) m_rateCarry = 0;
        const float due = std::floor(m_rateCarry);
        m_rateCarry -= due;
        if (due > 0) Emit(static_cast<int>(due));
    }
    // The count from before the step matters too: when the last flake has just died, the mesh
    // needs one more build to become empty.
    if (had || m_count > 0) SetVerticesDirty();
}

void CanvasEmitter::PopulateMesh(Geometry& mesh) {
    const Rect uv = m_sprite ? m_sprite->OuterUv() : Rect{0, 0, 1, 1};
    const Color tint = GetColor();
    for (std::size_t i = 0; i < m_count; ++i) {
        const Flake& flake = m_flakes[i];
        const float life = flake.lifetime > 0 ? flake.age / flake.lifetime : 1;
        // From a size of 32 to an EndSize of 0, a quarter of the way through its life a flake is
        // 24 across, so half is 12.
        const float half = glm::mix(flake.size, EndSize, life) / 2;
        const Color color = Color::Mix(StartColor, EndColor, life) * tint;
        mesh.AppendQuad(Rect::Between(flake.position - half, flake.position + half), uv, Color32::From(color));
    }
}

void CanvasEmitter::OnLateFrame() {
    Graphic::OnLateFrame();
    Simulate(Time::Delta());
}

void CanvasEmitter::OnEnable() {
    Graphic::OnEnable();
    m_rateCarry = 0;
    if (PlayOnAwake) Play();
}

void CanvasEmitter::OnDisable() {
    m_playing = false;
    m_count = 0;
    Graphic::OnDisable();
}

void CanvasEmitter::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("Sprite", m_sprite);
    fields("Rate", Rate);
    fields("Lifetime", Lifetime);
    fields("MinVelocity", MinVelocity);
    fields("MaxVelocity", MaxVelocity);
    fields("Gravity", Gravity);
    fields("StartSize", StartSize);
    fields("EndSize", EndSize);
    fields("StartColor", StartColor);
    fields("EndColor", EndColor);
    fields("MaxParticles", MaxParticles);
    fields("PlayOnAwake", PlayOnAwake);
}

}  // namespace gamehost
