#include "engine/ui/effects/BlurFilter.h"

#include "engine/scene/Fields.h"

namespace gamehost {
namespace {

constexpr std::string_view kKeywords[] = {"BLUR_FAST", "BLUR_MEDIUM", "BLUR_DETAIL"};

}  // namespace

void BlurFilter::SetFactor(float factor) {
    Store(m_factor, Saturate(factor));
}

std::span<const std::string_view> BlurFilter::Keywords() const {
    return kKeywords;
}

void BlurFilter::WriteValues(Material& material) const {
    material.SetFloat("_BlurFactor", Saturate(m_factor));
}

void BlurFilter::Describe(Fields& fields) {
    ShaderEffect::Describe(fields);
    fields("Quality", m_quality);
    fields("Factor", m_factor);
}

}  // namespace gamehost
