#pragma once

#include "engine/scene/Fields.h"

namespace gamehost {

/// A start value of a particle: each new particle takes a value between `Min` and `Max`, which are equal for a
/// constant.
template <class T>
struct ParticleRange {
    T Min{};
    T Max{};

    ParticleRange() = default;
    ParticleRange(T value) : Min(value), Max(value) {}
    ParticleRange(T min, T max) : Min(min), Max(max) {}

    /// `t` runs from 0 at `Min` to 1 at `Max`.
    T At(float t) const {
        if constexpr (std::same_as<T, Color>) {
            return Color::Mix(Min, Max, t);
        } else {
            return Min + (Max - Min) * t;
        }
    }

    bool operator==(const ParticleRange&) const = default;
};

/// A value, or {"Min": value, "Max": value}.
template <class T>
struct FieldTraits<ParticleRange<T>> {
    static void Load(ParticleRange<T>& range, const DataNode& node) {
        if (!node.IsRecord()) {
            FieldTraits<T>::Load(range.Min, node);
            range.Max = range.Min;
            return;
        }
        for (const auto& [name, member] : node.Members()) {
            if (name != "Min" && name != "Max") member.Reject("expected only Min and Max");
            FieldTraits<T>::Load(name == "Min" ? range.Min : range.Max, member);
        }
    }
};

}  // namespace gamehost
