#pragma once

#include "engine/ui/effects/ShaderEffect.h"

namespace gamehost {

/// Lights a band across its graphic, as a gleam on glass: the band's middle lies at `Location`, from 0 at one side
/// of the texture to 1 at the other, along the direction `Rotation` degrees from the x axis.
class GlintSweep final : public ShaderEffect {
public:
    float Location() const { return m_location; }
    /// Clamped to 0 to 1, as are width and softness.
    void SetLocation(float location);
    /// Of the texture.
    float Width() const { return m_width; }
    void SetWidth(float width);
    /// The part of the half width over which the band fades.
    float Softness() const { return m_softness; }
    void SetSoftness(float softness);
    /// What the band adds at its middle, 0 to 4.
    float Brightness() const { return m_brightness; }
    void SetBrightness(float brightness);
    float Rotation() const { return m_rotation; }
    void SetRotation(float degrees);

    void Describe(Fields& fields) override;

protected:
    std::span<const std::string_view> Keywords() const override;
    void WriteValues(Material& material) const override;

private:
    float m_location = 0.5f;
    float m_width = 0.25f;
    float m_softness = 1;
    float m_brightness = 1;
    float m_rotation = 0;
};

}  // namespace gamehost
