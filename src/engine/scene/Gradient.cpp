/*
 * Blends a colour between timed keys and loads those keys from pairs in the data. Loading rejects
 * falling times, since evaluation finds its keys by binary search.
 */
#include "engine/scene/Gradient.h"

#include <algorithm>

namespace gamehost {

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return {};
    // The first key later than the time, so two keys of equal time never give a zero divisor. With
    // keys at 0 and 2, time 0.5 mixes by 0.25.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return to->color;
    const Key& from = *std::prev(to);
    if (to == keys.end()) return from.color;
    return Color::Mix(from.color, to->color, (time - from.time) / (to->time - from.time));
}

void FieldTraits<Gradient>::Load(Gradient& gradient, const DataNode& node) {
    auto& keys = gradient.keys;
    keys.clear();
    for (const DataNode& item : node.Items()) {
        const auto pair = item.Items();
        if (pair.size() != 2) item.Reject("expected [time, colour]");
        Gradient::Key key{static_cast<float>(pair[0].AsNumber())};
        if (!keys.empty() && key.time < keys.back().time) item.Reject("the times of the keys must rise");
        FieldTraits<Color>::Load(key.color, pair[1]);
        keys.push_back(key);
    }
}

}  // namespace gamehost
