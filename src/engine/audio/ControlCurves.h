#pragma once

#include "engine/scene/Curve.h"

namespace gamehost {

/// The values of named control parameters.
using ControlValues = std::map<std::string, float, std::less<>>;

/// How control parameters act on a volume: for each name, a curve from its value to a factor.
using ControlCurves = std::map<std::string, Curve>;

/// A parameter that has not been set has no effect.
inline float ControlFactor(const ControlCurves& curves, const ControlValues& values) {
    float factor = 1;
    for (const auto& [name, curve] : curves)
        if (const auto value = values.find(name); value != values.end()) factor *= curve.Evaluate(value->second);
    return factor;
}

}  // namespace gamehost
