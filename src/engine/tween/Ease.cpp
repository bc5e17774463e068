/*
 * Turns a moment within a duration into eased progress. Evaluate clamps the share of time that has
 * passed and calls through a table indexed by the Ease value, where each entry is one template
 * instantiated for a single ease. Outside the flash eases, a family is written only as its in
 * form, and Shaped derives the out and in-out forms from it. No state is kept, so the result
 * depends on the arguments alone.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace gamehost {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// kStrength is kStep squared, which makes the arcs meet at 1: at t = 1 / 2.75 the first gives 1
// and the second gives 0.25 + 0.75. Changing one constant alone would make the value jump between
// arcs.
float OutBounce(float t) {
    constexpr float kStrength = 7.5625f;
    constexpr float kStep = 2.75f;
    if (t < 1 / kStep) return kStrength * t * t;
    // The comma shifts t to the middle of the arc before it is squared, so the constant added is
    // the lowest value of that arc.
    if (t < 2 / kStep) return t -= 1.5f / kStep, kStrength * t * t + 0.75f;
    if (t < 2.5f / kStep) return t -= 2.25f / kStep, kStrength * t * t + 0.9375f;
    return t -= 2.625f / kStep, kStrength * t * t + 0.984375f;
}

float Elastic(float t, float amplitude, float period) {
    // The ends are given back exactly, as the power is still 2^-10 at t = 0 and would leave a
    // small offset there.
    if (t <= 0 || t >= 1) return t;
    if (period == 0) period = 0.3f;
    // Below 1, the arcsine would get an argument above 1 and give NaN.
    amplitude = std::max(amplitude, 1.0f);
    // Makes the curve end on 1: at t = 1 the sine is -1 / amplitude, which the amplitude and the
    // leading minus turn into 1.
    const float shift = period / (2 * kPi) * std::asin(1 / amplitude);
    return -(amplitude * std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - shift) * (2 * kPi) / period));
}

/// Runs an ease that starts slowly backwards in time for its out form, and joins both for the in-out form.
template <class In>
float Shaped(float t, int form, In in) {
    // With x * x as `in`, t = 0.25 gives 0.0625 for in, 1 - 0.5625 = 0.4375 for out and 0.25 / 2 =
    // 0.125 for in-out.
    switch (form) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

/// Goes on along `shape`, turning back at every flash: the way there and back is flashed `count` times.
float Flashed(float t, float shaped, float count) {
    // A count that rounds to 0 still flashes once. The dips grow shallower towards the end: with
    // two flashes, a quarter of `shaped` is left at t = 0.25, and three quarters at t = 0.75.
    const float flashes = std::max(1.0f, std::round(count));
    const float wave = std::abs(std::sin(flashes * kPi * t));
    return shaped * (1 - wave * (1 - t));
}

/// The progress of one ease at a share `t` of the time, in one function each so that a call need not choose.
template <Ease E>
float Shape(float t, float overshoot, float period) {
    // The families come in threes (in, out, in-out) from `InSine` on.
    constexpr int form = (static_cast<int>(E) - static_cast<int>(Ease::InSine)) % 3;
    const auto power = [](int exponent) {
        return [exponent](float x) {
            float product = x;
            for (int i = 1; i < exponent; ++i) product *= x;
            return product;
        };
    };
    switch (E) {
        case Ease::Unset:
        case Ease::Linear:
        case Ease::Custom: return t;
        case Ease::InSine:
        case Ease::OutSine:
        case Ease::InOutSine: return Shaped(t, form, [](float x) { return 1 - std::cos(x * kPi / 2); });
        case Ease::InQuad:
        case Ease::OutQuad:
        case Ease::InOutQuad: return Shaped(t, form, power(2));
        case Ease::InCubic:
        case Ease::OutCubic:
        case Ease::InOutCubic: return Shaped(t, form, power(3));
        case Ease::InQuart:
        case Ease::OutQuart:
        case Ease::InOutQuart: return Shaped(t, form, power(4));
        case Ease::InQuint:
        case Ease::OutQuint:
        case Ease::InOutQuint: return Shaped(t, form, power(5));
        case Ease::InExpo:
        case Ease::OutExpo:
        case Ease::InOutExpo:
            // Exactly 0 at the start, where the power alone would give about 0.001.
            return Shaped(t, form, [](float x) { return x <= 0 ? 0 : std::pow(2.0f, 10 * (x - 1)); });
        case Ease::InCirc:
        case Ease::OutCirc:
        case Ease::InOutCirc: return Shaped(t, form, [](float x) { return 1 - std::sqrt(1 - x * x); });
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic: return Shaped(t, form, [&](float x) { return Elastic(x, overshoot, period); });
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack:
            return Shaped(t, form, [&](float x) { return x * x * ((overshoot + 1) * x - overshoot); });
        case Ease::InBounce:
        case Ease::OutBounce:
        case Ease::InOutBounce: return Shaped(t, form, [](float x) { return 1 - OutBounce(1 - x); });
        case Ease::Flash: return Flashed(t, t, overshoot);
        case Ease::InFlash: return Flashed(t, t * t, overshoot);
        case Ease::OutFlash: return Flashed(t, 1 - (1 - t) * (1 - t), overshoot);
        // The flash eases come in fours, so `form` does not fit them and the in-out form is asked
        // for by its number.
        case Ease::InOutFlash: return Flashed(t, Shaped(t, 2, power(2)), overshoot);
    }
    return t;
}

// Holds an entry for each number below kEnumLimit, in the order of the enum. An ease added before
// Custom gets its entry by itself, but stays linear until Shape has a case for it. Inserting one
// among the families must keep their threes whole, or `form` goes wrong for those after it.
constexpr auto kShapes = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array{&Shape<static_cast<Ease>(I)>...};
}(std::make_index_sequence<kEnumLimit<Ease>>());

}  // namespace

float Evaluate(Ease ease, float time, float duration, float overshoot, float period) {
    // Without a positive duration the ease counts as finished, which also avoids dividing by zero.
    const float t = duration > 0 ? std::clamp(time / duration, 0.0f, 1.0f) : 1;
    const auto index = static_cast<std::size_t>(ease);
    // A negative value becomes a huge index in the cast, so this one comparison catches numbers on
    // both sides of the enum; they are treated as linear.
    return index < kShapes.size() ? kShapes[index](t, overshoot, period) : t;
}

}  // namespace gamehost
