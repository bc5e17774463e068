#pragma once

#include "engine/scene/Fields.h"

namespace gamehost {

/// A number over time: cubic between its keys; before the first and after the last as its wrap modes say, level by
/// default.
class Curve {
public:
    /// Clamp holds the end key's value; Loop repeats the keys' span; PingPong runs it back and forth.
    enum class WrapMode { Clamp, Loop, PingPong };

    struct Key {
        float time = 0;
        float value = 0;
        /// The slopes on either side. An infinite one holds the value until the next key.
        float inSlope = 0;
        float outSlope = 0;
        /// How an editor makes the slopes; kept for the tools that write curves, not used here.
        int tangentMode = 0;
        /// The reach of each slope as a part of the span to the neighbour, for editors; not used here.
        float inWeight = 1.0f / 3;
        float outWeight = 1.0f / 3;
        int weightedMode = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    const std::vector<Key>& Keys() const { return m_keys; }
    /// 0 without keys.
    float Evaluate(float time) const;

    /// In time order; gives its place, or -1 when a key at that time is there already.
    int AddKey(const Key& key);

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

private:
    /// The time within the keys' span that `time` stands for.
    float Wrapped(float time) const;

    std::vector<Key> m_keys;
};

/// A list of [time, value], joined by straight lines, or of [time, value, inSlope, outSlope].
template <>
struct FieldTraits<Curve> {
    static void Load(Curve& curve, const DataNode& node);
};

}  // namespace gamehost
