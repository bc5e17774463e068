/*
 * Writes one strength to the shader, while the kind of tone is chosen by keyword when the material
 * is made.
 */
#include "engine/ui/effects/ToneFilter.h"

#include "engine/scene/Fields.h"

namespace gamehost {
namespace {

// In the order of `ToneKind`, whose number is the index: Sepia is 1.
constexpr std::string_view kKeywords[] = {"TONE_GRAYSCALE", "TONE_SEPIA", "TONE_NEGATIVE"};

}  // namespace

void ToneFilter::SetFactor(float factor) {
    Store(m_factor, Saturate(factor));
}

std::span<const std::string_view> ToneFilter::Keywords() const {
    return kKeywords;
}

void ToneFilter::WriteValues(Material& material) const {
    material.SetFloat("_ToneFactor", Saturate(m_factor));
}

void ToneFilter::Describe(Fields& fields) {
    ShaderEffect::Describe(fields);
    fields("Kind", m_kind);
    fields("Factor", m_factor);
}

}  // namespace gamehost
