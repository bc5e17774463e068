#pragma once

#include "engine/ui/effects/ShaderEffect.h"

namespace gamehost {

enum class TintKind { Multiply, Fill, Add, Subtract };

/// Mixes `Color` into the colours of its graphic, by `Factor` from 0 (as they are) to 1; alpha stays.
class TintFilter final : public ShaderEffect {
public:
    TintKind Kind() const { return m_kind; }
    void SetKind(TintKind kind) { SetField(m_kind, kind); }
    gamehost::Color GetColor() const { return m_color; }
    void SetColor(gamehost::Color color);
    float Factor() const { return m_factor; }
    /// Clamped to 0 to 1.
    void SetFactor(float factor);

    void Describe(Fields& fields) override;

protected:
    std::span<const std::string_view> Keywords() const override;
    std::uint32_t Variant() const override { return static_cast<std::uint32_t>(m_kind); }
    void WriteValues(Material& material) const override;

private:
    TintKind m_kind = TintKind::Multiply;
    gamehost::Color m_color;
    float m_factor = 1;
};

}  // namespace gamehost
