#include "engine/scene/Curve.h"

#include <algorithm>

namespace gamehost {

Curve::Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {
    if (std::ranges::any_of(m_keys, [](const Key& key) { return std::isnan(key.time); }))
        throw Error("the time of a key must be a number");
    std::ranges::stable_sort(m_keys, {}, &Key::time);
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    const auto to = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (to == m_keys.begin()) return to->value;
    const Key& from = *std::prev(to);
    if (to == m_keys.end() || std::isinf(from.outSlope) || std::isinf(to->inSlope)) return from.value;

    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    return u * u * ((1 + 2 * t) * from.value + t * span * from.outSlope) +
           t * t * ((1 + 2 * u) * to->value - u * span * to->inSlope);
}

void FieldTraits<Curve>::Load(Curve& curve, const DataNode& node) {
    std::vector<Curve::Key> keys;
    for (const DataNode& item : node.Items()) {
        std::array<float, 4> numbers = {0, 0, NAN, NAN};
        item.AsNumbers(numbers, 2);
        if (!keys.empty() && numbers[0] <= keys.back().time) item.Reject("the times of the keys must rise");
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }

    const auto slopeAfter = [&](std::size_t i) {
        if (i >= keys.size() - 1) return 0.0f;
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (std::isnan(keys[i].inSlope)) keys[i].inSlope = i == 0 ? 0 : slopeAfter(i - 1);
        if (std::isnan(keys[i].outSlope)) keys[i].outSlope = slopeAfter(i);
    }
    curve = Curve(std::move(keys));
}

}  // namespace gamehost
