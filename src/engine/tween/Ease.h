#pragma once

#include "base/Callback.h"
#include "base/Enum.h"

namespace gamehost {

/// The shape of a tween's progress. The flash eases go back and forth `overshoot` times, rounded, on the way;
/// the back and elastic ones read `overshoot` and `period` as their strength and rhythm.
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
    Custom,
};

template <>
inline constexpr int kEnumLimit<Ease> = static_cast<int>(Ease::Custom) + 1;

/// A script's own ease: (time, duration, overshoot, period) to progress.
using EaseFunction = Callback<struct EaseFunctionKind, float(float, float, float, float)>;

/// Whether the ease reads `overshoot` and `period` at all.
constexpr bool TakesStrength(Ease ease) {
    return ease >= Ease::InElastic && ease <= Ease::InOutFlash;
}

/// The progress, mostly from 0 to 1, at `time` of `duration` seconds. `Unset` and `Custom` are linear.
float Evaluate(Ease ease, float time, float duration, float overshoot = 1.70158f, float period = 0);

}  // namespace gamehost
