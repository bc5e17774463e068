#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// The base of the components that narrow the game to 16:9 on a screen that is too squat for it, as a tablet's is.
class AspectFitter : public Behaviour {
public:
    static constexpr float BaseWidth = 1080;
    static constexpr float BaseHeight = 1920;
    static constexpr float BaseRatio = 16.0f / 9;
    static constexpr float FixWidth = 600;

    /// A screen whose height over width is below this is too squat.
    float AdaptRatio = 1.7f;

    void Describe(Fields& fields) override;

protected:
    AspectFitter() = default;

    bool IsScreenTooSquat() const;
    /// The share of the screen's width that the game gets.
    float WidthRate() const;

    /// Gives the rate to fit with, and counts as fitted from then on.
    float BeginFit() { return m_lastWidthRate = WidthRate(); }
    /// Whether the screen has changed since a fit; logs that.
    bool NeedsRefit() const;

private:
    float m_lastWidthRate = -1;
};

}  // namespace gamehost
