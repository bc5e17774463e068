/*
 * Feeds the dissolve settings to the shared effect shader: setters keep a clamped value and push
 * it through `Store` into the current material, and `WriteValues` fills that material whenever it
 * is made or reused. The one keyword has index 0, the default `Variant`, so it is on for every
 * dissolve. Filters without a texture share one noise texture, built at first use.
 */
#include "engine/ui/effects/DissolveFilter.h"

#include "engine/scene/Fields.h"

namespace gamehost {
namespace {

constexpr std::string_view kKeywords[] = {"DISSOLVE"};

/// A smooth noise of 0 to 1 that wraps at 64 texels: a sum of waves whose periods divide the side.
float Noise(int x, int y) {
    constexpr float kTurn = 6.2831853f / 64;
    // Whole-number factors make x + 64 add full turns, so the tiles meet without a seam. Four
    // sines add up to between -4 and 4, and an eighth of that stays within a half of the middle:
    // at (0, 0) the sum is about 1.89, which gives 0.74.
    const float wave = std::sin(kTurn * (3 * x + 5 * y)) + std::sin(kTurn * (7 * x - 2 * y) + 1) +
                       std::sin(kTurn * (-4 * x + 9 * y) + 2) + std::sin(kTurn * (11 * x + 13 * y) + 3);
    return Saturate(0.5f + wave / 8);
}

}  // namespace

Handle<Texture> DissolveFilter::BuiltInNoise() {
    static Handle<Texture> noise;
    if (noise) return noise;
    constexpr int kSide = 64;
    noise = Asset::New<Texture>(kSide, kSide);
    noise->Wrap = WrapMode::Repeat;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float value = Noise(x, y);
            noise->SetPixel(x, y, {value, value, value, 1});
        }
    }
    return noise;
}

void DissolveFilter::SetLocation(float location) {
    Store(m_location, Saturate(location));
}

void DissolveFilter::SetWidth(float width) {
    Store(m_width, Saturate(width));
}

void DissolveFilter::SetSoftness(float softness) {
    Store(m_softness, Saturate(softness));
}

void DissolveFilter::SetEdgeColor(Color color) {
    Store(m_edgeColor, color);
}

void DissolveFilter::SetNoiseTexture(const Handle<Texture>& texture) {
    Store(m_noise, texture);
}

std::span<const std::string_view> DissolveFilter::Keywords() const {
    return kKeywords;
}

void DissolveFilter::WriteValues(Material& material) const {
    material.SetTexture("_NoiseTex", m_noise ? m_noise : BuiltInNoise());
    // Clamped here too, so that the shader gets 0 to 1 however the field was set.
    material.SetVector("_DissolveParams", {Saturate(m_location), Saturate(m_width), Saturate(m_softness), 0});
    material.SetColor("_DissolveEdgeColor", m_edgeColor);
}

void DissolveFilter::Describe(Fields& fields) {
    ShaderEffect::Describe(fields);
    fields("Location", m_location);
    fields("Width", m_width);
    fields("Softness", m_softness);
    fields("EdgeColor", m_edgeColor);
    fields("NoiseTexture", m_noise);
}

}  // namespace gamehost
