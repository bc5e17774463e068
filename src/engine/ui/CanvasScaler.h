#pragma once

#include "engine/ui/UIComponent.h"

namespace gamehost {

enum class ScaleMode {
    Match,     ///< The canvas has the reference width, or the reference height as `MatchHeight` nears 1.
    Expand,    ///< It is nowhere smaller than the reference.
    Shrink,    ///< It is nowhere larger.
    Constant,  ///< A unit is `ConstantFactor` pixels.
};

/// Decides how many pixels a unit of the root canvas on its object covers.
class CanvasScaler final : public UIComponent {
public:
    ScaleMode Mode() const { return m_mode; }
    void SetMode(ScaleMode mode) { SetField(m_mode, mode); }
    Vector2 ReferenceResolution() const { return m_reference; }
    void SetReferenceResolution(Vector2 size) { SetField(m_reference, size); }
    float MatchHeight() const { return m_matchHeight; }
    void SetMatchHeight(float weight) { SetField(m_matchHeight, weight); }
    float ConstantFactor() const { return m_constantFactor; }
    void SetConstantFactor(float factor) { SetField(m_constantFactor, factor); }

    /// 1 when the settings give nothing usable.
    float FactorFor(Vector2 pixels) const;

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

private:
    void OnEnable() override { OnFieldsChanged(); }

    ScaleMode m_mode = ScaleMode::Match;
    Vector2 m_reference{720, 1280};
    float m_matchHeight = 0;
    float m_constantFactor = 1;
};

}  // namespace gamehost
