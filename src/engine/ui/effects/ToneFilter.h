#pragma once

#include "engine/ui/effects/ShaderEffect.h"

namespace gamehost {

enum class ToneKind { Grayscale, Sepia, Negative };

/// Turns the colours of its graphic grey, brown or into their opposites, by `Factor` from 0 (as they are) to 1.
class ToneFilter final : public ShaderEffect {
public:
    ToneKind Kind() const { return m_kind; }
    void SetKind(ToneKind kind) { SetField(m_kind, kind); }
    float Factor() const { return m_factor; }
    /// Clamped to 0 to 1.
    void SetFactor(float factor);

    void Describe(Fields& fields) override;

protected:
    std::span<const std::string_view> Keywords() const override;
    std::uint32_t Variant() const override { return static_cast<std::uint32_t>(m_kind); }
    void WriteValues(Material& material) const override;

private:
    ToneKind m_kind = ToneKind::Grayscale;
    float m_factor = 1;
};

}  // namespace gamehost
