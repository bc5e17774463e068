#pragma once

#include "engine/ui/effects/ShaderEffect.h"

namespace gamehost {

/// Turns the hues of its graphic round the colour wheel and moves their saturation and value.
class HueShift final : public ShaderEffect {
public:
    /// In turns, -0.5 to 0.5: 1/3 makes red green.
    float Hue() const { return m_hue; }
    void SetHue(float hue);
    /// Added, -1 to 1.
    float Saturation() const { return m_saturation; }
    void SetSaturation(float saturation);
    /// Added, -1 to 1.
    float Value() const { return m_value; }
    void SetValue(float value);

    void Describe(Fields& fields) override;

protected:
    std::span<const std::string_view> Keywords() const override;
    void WriteValues(Material& material) const override;

private:
    float m_hue = 0;
    float m_saturation = 0;
    float m_value = 0;
};

}  // namespace gamehost
