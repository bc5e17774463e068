/*
 * Packs hue, saturation and value into x, y and z of one shader vector, which each setter writes
 * again into the current material.
 */
#include "engine/ui/effects/HueShift.h"

#include "engine/scene/Fields.h"

namespace gamehost {
namespace {

constexpr std::string_view kKeywords[] = {"HUE_SHIFT"};

}  // namespace

void HueShift::SetHue(float hue) {
    // Held at the ends, not wrapped: a hue of 0.75 becomes 0.5, not -0.25.
    Store(m_hue, std::clamp(hue, -0.5f, 0.5f));
}

void HueShift::SetSaturation(float saturation) {
    Store(m_saturation, std::clamp(saturation, -1.0f, 1.0f));
}

void HueShift::SetValue(float value) {
    Store(m_value, std::clamp(value, -1.0f, 1.0f));
}

std::span<const std::string_view> HueShift::Keywords() const {
    return kKeywords;
}

void HueShift::WriteValues(Material& material) const {
    material.SetVector("_HueShift", {std::clamp(m_hue, -0.5f, 0.5f), std::clamp(m_saturation, -1.0f, 1.0f),
                                     std::clamp(m_value, -1.0f, 1.0f), 0});
}

void HueShift::Describe(Fields& fields) {
    ShaderEffect::Describe(fields);
    fields("Hue", m_hue);
    fields("Saturation", m_saturation);
    fields("Value", m_value);
}

}  // namespace gamehost
