/*
 * Advances the frame clocks once a frame, by the real time passed or by a fixed step.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

#include "base/Error.h"

namespace gamehost {
namespace {

const auto processStart = std::chrono::steady_clock::now();

}  // namespace

double Time::RealNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

void Time::SetScale(float scale) {
    if (!(scale >= 0 && scale <= 100)) throw Error("the time scale must lie between 0 and 100, not {0}", scale);
    s_scale = scale;
}

void Time::BeginFrame() {
    ++s_frameCount;
    // Measuring against the summed steps keeps float rounding from building up.
    s_unscaledDelta = s_fixedStep ? *s_fixedStep : std::max(0.0f, static_cast<float>(RealNow() - s_unscaledNow));
    s_unscaledNow += s_unscaledDelta;
    // At scale 2, a stall of 1 second adds 1/3 * 2 = 0.67; a fixed step is not capped.
    s_delta = s_fixedStep.value_or(std::min(s_unscaledDelta, kMaxDelta)) * s_scale;
    s_now += s_delta;
}

}  // namespace gamehost
