/*
 * Hands a colour and a mixing factor to the shader. The kind of mixing travels as a keyword
 * instead, so changing it needs another material, while the other two are rewritten in place.
 */
#include "engine/ui/effects/TintFilter.h"

#include "engine/scene/Fields.h"

namespace gamehost {
namespace {

// Indexed by `Variant`, so the order must match `TintKind`: Add is 2 and turns on TINT_ADD.
constexpr std::string_view kKeywords[] = {"TINT_MULTIPLY", "TINT_FILL", "TINT_ADD", "TINT_SUBTRACT"};

}  // namespace

void TintFilter::SetColor(gamehost::Color color) {
    Store(m_color, color);
}

void TintFilter::SetFactor(float factor) {
    Store(m_factor, Saturate(factor));
}

std::span<const std::string_view> TintFilter::Keywords() const {
    return kKeywords;
}

void TintFilter::WriteValues(Material& material) const {
    material.SetColor("_TintColor", m_color);
    material.SetFloat("_TintFactor", Saturate(m_factor));
}

void TintFilter::Describe(Fields& fields) {
    ShaderEffect::Describe(fields);
    fields("Kind", m_kind);
    fields("Color", m_color);
    fields("Factor", m_factor);
}

}  // namespace gamehost
