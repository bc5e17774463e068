#pragma once

#include "engine/scene/Curve.h"
#include "engine/scene/Gradient.h"

namespace gamehost {

/// A number over normalised time: one value, a curve, or the middle of two values or two curves.
struct MinMaxCurve {
    Curve min;
    Curve max;
    bool isRange = false;

    float Evaluate(float time) const {
        return isRange ? (min.Evaluate(time) + max.Evaluate(time)) / 2 : min.Evaluate(time);
    }
};

/// A number, a list of keys as for a `Curve`, or {"Min": …, "Max": …} of either.
template <>
struct FieldTraits<MinMaxCurve> {
    static void Load(MinMaxCurve& value, const DataNode& node);
};

/// A colour over normalised time: one colour, a gradient, or the blend half way between two of either.
struct MinMaxGradient {
    Gradient min;
    Gradient max;
    bool isRange = false;

    Color Evaluate(float time) const;
};

/// A colour ("#RRGGBB" or a list of numbers), a list of [time, colour] as for a `Gradient`, or {"Min": …,
/// "Max": …} of either.
template <>
struct FieldTraits<MinMaxGradient> {
    static void Load(MinMaxGradient& value, const DataNode& node);
};

}  // namespace gamehost
