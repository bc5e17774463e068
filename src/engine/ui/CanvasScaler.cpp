/*
 * Turns the settings and a size in pixels into one positive scale factor, and has the canvas on
 * the same object fit itself again when a field changes.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace gamehost {

float CanvasScaler::FactorFor(Vector2 pixels) const {
    // For 1440 by 1280 pixels and a reference of 720 by 1280 the ratios are 2 and 1, so `Expand`
    // takes 1 and `Shrink` 2.
    const Vector2 ratio = pixels / m_reference;
    float factor = m_constantFactor;
    // Blended as powers, so that twice as wide and half as high cancel out.
    if (m_mode == ScaleMode::Match)
        factor = std::pow(ratio.x, 1 - m_matchHeight) * std::pow(ratio.y, m_matchHeight);
    if (m_mode == ScaleMode::Expand) factor = std::min(ratio.x, ratio.y);
    if (m_mode == ScaleMode::Shrink) factor = std::max(ratio.x, ratio.y);
    // Zero, infinity and NaN, as from an empty reference or window, all end as 1.
    return factor > 0 && std::isnormal(factor) ? factor : 1;
}

void CanvasScaler::Describe(Fields& fields) {
    UIComponent::Describe(fields);
    fields("Mode", m_mode);
    fields("ReferenceResolution", m_reference);
    fields("MatchHeight", m_matchHeight);
    fields("ConstantFactor", m_constantFactor);
}

void CanvasScaler::OnFieldsChanged() {
    if (const auto canvas = GetComponent<Canvas>()) canvas->Fit();
}

}  // namespace gamehost
