/*
 * Evaluates a curve by first wrapping the time into the span of the keys, then blending the two
 * keys around it. All of this relies on the keys being sorted by time, which the constructor,
 * AddKey and the loader each keep up.
 */
#include "engine/scene/Curve.h"

#include <algorithm>
#include <cmath>

namespace gamehost {

Curve::Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {
    if (std::ranges::any_of(m_keys, [](const Key& key) { return std::isnan(key.time); }))
        throw Error("the time of a key must be a number");
    // Keys with equal times are allowed here, unlike in AddKey, and stay in the order given; from
    // that time on the last of them counts.
    std::ranges::stable_sort(m_keys, {}, &Key::time);
}

int Curve::AddKey(const Key& key) {
    if (std::isnan(key.time)) throw Error("the time of a key must be a number");
    const auto place = std::ranges::lower_bound(m_keys, key.time, {}, &Key::time);
    if (place != m_keys.end() && place->time == key.time) return -1;
    return static_cast<int>(m_keys.insert(place, key) - m_keys.begin());
}

float Curve::Wrapped(float time) const {
    const float first = m_keys.front().time;
    const float last = m_keys.back().time;
    const float span = last - first;
    const WrapMode mode = time < first ? preWrapMode : time > last ? postWrapMode : WrapMode::Clamp;
    // A clamped time comes back as it is, even outside the span, and Evaluate then picks the end
    // key. A span of 0 would make fmod give NaN.
    if (mode == WrapMode::Clamp || !(span > 0) || !std::isfinite(time)) return time;
    // Two spans make one full there-and-back. With keys from 1 to 3, both 4.5 and 0.5 give cycle
    // 3.5: Loop returns 1 + 1.5 = 2.5, PingPong 1 + (4 - 3.5) = 1.5.
    const float along = std::fmod(time - first, 2 * span);
    const float cycle = along < 0 ? along + 2 * span : along;
    if (mode == WrapMode::Loop) return first + std::fmod(cycle, span);
    return first + (cycle <= span ? cycle : 2 * span - cycle);
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    time = Wrapped(time);
    // The first key later than the time, so the span below is above 0. A NaN time finds none and
    // gets the last value.
    const auto to = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (to == m_keys.begin()) return to->value;
    const Key& from = *std::prev(to);
    if (to == m_keys.end() || std::isinf(from.outSlope) || std::isinf(to->inSlope)) return from.value;

    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    // A cubic Hermite blend. Slopes are per unit of time, hence the factor span: from 0 to 10 over
    // 2 with both slopes 5, t = 0.5 gives 1.25 + 3.75 = 5.
    return u * u * ((1 + 2 * t) * from.value + t * span * from.outSlope) +
           t * t * ((1 + 2 * u) * to->value - u * span * to->inSlope);
}

void FieldTraits<Curve>::Load(Curve& curve, const DataNode& node) {
    std::vector<Curve::Key> keys;
    for (const DataNode& item : node.Items()) {
        // NAN marks a slope that the list leaves out, to be filled in below once the neighbours
        // are known.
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
    // This replaces the whole curve, so both wrap modes go back to Clamp.
    curve = Curve(std::move(keys));
}

}  // namespace gamehost
