/*
 * Passes the band's settings to the shader as two vectors, one of location, width, softness and
 * brightness, one of direction. Each setter stores its number and writes both again into the
 * current material, if there is one, so a moving sweep needs no new material.
 */
#include "engine/ui/effects/GlintSweep.h"

#include "engine/scene/Fields.h"

namespace gamehost {
namespace {

constexpr std::string_view kKeywords[] = {"GLINT"};

}  // namespace

void GlintSweep::SetLocation(float location) {
    Store(m_location, Saturate(location));
}

void GlintSweep::SetWidth(float width) {
    Store(m_width, Saturate(width));
}

void GlintSweep::SetSoftness(float softness) {
    Store(m_softness, Saturate(softness));
}

void GlintSweep::SetBrightness(float brightness) {
    Store(m_brightness, std::clamp(brightness, 0.0f, 4.0f));
}

void GlintSweep::SetRotation(float degrees) {
    Store(m_rotation, degrees);
}

std::span<const std::string_view> GlintSweep::Keywords() const {
    return kKeywords;
}

void GlintSweep::WriteValues(Material& material) const {
    const float radians = glm::radians(m_rotation);
    material.SetVector("_GlintParams", {Saturate(m_location), Saturate(m_width), Saturate(m_softness),
                                        std::clamp(m_brightness, 0.0f, 4.0f)});
    // A unit vector: 0 degrees gives (1, 0), 90 gives about (0, 1). The angle needs no clamp, as
    // 450 degrees points the same way as 90.
    material.SetVector("_GlintDirection", {std::cos(radians), std::sin(radians), 0, 0});
}

void GlintSweep::Describe(Fields& fields) {
    ShaderEffect::Describe(fields);
    fields("Location", m_location);
    fields("Width", m_width);
    fields("Softness", m_softness);
    fields("Brightness", m_brightness);
    fields("Rotation", m_rotation);
}

}  // namespace gamehost
