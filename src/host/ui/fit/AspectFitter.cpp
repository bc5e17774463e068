/*
 * Derives a width share from the screen's height over width and remembers the share last fitted,
 * so that derived classes can tell when to fit again.
 */
#include "host/ui/fit/AspectFitter.h"

#include "engine/core/EngineLog.h"
#include "engine/core/Screen.h"
#include "engine/scene/Fields.h"

namespace gamehost {
namespace {

float ScreenRatio() {
    return static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
}

}  // namespace

void AspectFitter::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("AdaptRatio", AdaptRatio);
}

bool AspectFitter::IsScreenTooSquat() const {
    return AdaptRatio > ScreenRatio();
}

float AspectFitter::WidthRate() const {
    // A 1536 by 2048 screen has 1.333, below 1.7, and gets 1.333 / 1.778 = 0.75.
    return IsScreenTooSquat() ? ScreenRatio() / BaseRatio : 1;
}

bool AspectFitter::NeedsRefit() const {
    // The stored rate is negative until BeginFit, so nothing counts as a refit before the first
    // fit.
    if (m_lastWidthRate < 0 || std::abs(WidthRate() - m_lastWidthRate) <= 0.001f) return false;
    EngineLog::Warning("{0} widthRate {1} -> {2} ", Class().name, m_lastWidthRate, WidthRate());
    return true;
}

}  // namespace gamehost
