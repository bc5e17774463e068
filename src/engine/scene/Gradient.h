#pragma once

#include "engine/scene/Fields.h"

namespace gamehost {

/// A colour over time, blended between its keys.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    /// In rising order of time.
    std::vector<Key> keys;

    /// White without keys.
    Color Evaluate(float time) const;
};

/// A list of [time, colour].
template <>
struct FieldTraits<Gradient> {
    static void Load(Gradient& gradient, const DataNode& node);
};

}  // namespace gamehost
