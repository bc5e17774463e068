#pragma once

#include "engine/scene/Fields.h"

namespace gamehost {

/// A number over time: cubic between its keys, level before the first and after the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// The slopes on either side. An infinite one holds the value until the next key.
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    const std::vector<Key>& Keys() const { return m_keys; }
    /// 0 without keys.
    float Evaluate(float time) const;

private:
    std::vector<Key> m_keys;
};

/// A list of [time, value], joined by straight lines, or of [time, value, inSlope, outSlope].
template <>
struct FieldTraits<Curve> {
    static void Load(Curve& curve, const DataNode& node);
};

}  // namespace gamehost
