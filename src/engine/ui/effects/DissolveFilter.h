#pragma once

#include "engine/ui/effects/ShaderEffect.h"

namespace gamehost {

/// Burns its graphic away where the red of a noise texture lies below `Location`, from 0 (whole) to 1 (gone), with
/// an edge of `EdgeColor` `Width` wide (in noise values) that fades over `Softness` of it. Without a texture of
/// its own it uses a built-in one of 64 by 64 texels.
class DissolveFilter final : public ShaderEffect {
public:
    float Location() const { return m_location; }
    /// Clamped to 0 to 1, as are the other three numbers.
    void SetLocation(float location);
    float Width() const { return m_width; }
    void SetWidth(float width);
    float Softness() const { return m_softness; }
    void SetSoftness(float softness);
    Color EdgeColor() const { return m_edgeColor; }
    void SetEdgeColor(Color color);
    const Handle<Texture>& NoiseTexture() const { return m_noise; }
    void SetNoiseTexture(const Handle<Texture>& texture);

    void Describe(Fields& fields) override;

protected:
    std::span<const std::string_view> Keywords() const override;
    void WriteValues(Material& material) const override;

private:
    static Handle<Texture> BuiltInNoise();

    float m_location = 0.5f;
    float m_width = 0.1f;
    float m_softness = 0.5f;
    Color m_edgeColor{1, 0.5f, 0, 1};
    Handle<Texture> m_noise;
};

}  // namespace gamehost
