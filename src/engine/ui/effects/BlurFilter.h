#pragma once

#include "engine/ui/effects/ShaderEffect.h"

namespace gamehost {

/// How many texels a blurred pixel averages: 3 by 3, 5 by 5 or 9 by 9.
enum class BlurQuality { Fast, Medium, Detail };

/// Blurs the texture of its graphic. `Factor`, from 0 (sharp) to 1, spreads the samples up to two texels apart.
class BlurFilter final : public ShaderEffect {
public:
    BlurQuality Quality() const { return m_quality; }
    void SetQuality(BlurQuality quality) { SetField(m_quality, quality); }
    float Factor() const { return m_factor; }
    /// Clamped to 0 to 1.
    void SetFactor(float factor);

    void Describe(Fields& fields) override;

protected:
    std::span<const std::string_view> Keywords() const override;
    std::uint32_t Variant() const override { return static_cast<std::uint32_t>(m_quality); }
    void WriteValues(Material& material) const override;

private:
    BlurQuality m_quality = BlurQuality::Medium;
    float m_factor = 1;
};

}  // namespace gamehost
