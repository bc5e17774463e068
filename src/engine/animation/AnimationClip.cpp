/*
 * Validates a clip's length, orders its events when fields change, and maps running time into the
 * clip.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace gamehost {

void AnimationClip::SetLength(float seconds) {
    // The negated comparison also rejects a length that is not a number.
    if (!(seconds > 0) || !std::isfinite(seconds))
        throw Error("the length of a clip must be above 0, not {0}", seconds);
    length = seconds;
}

float AnimationClip::LocalTime(float time) const {
    if (!loop) return std::clamp(time, 0.0f, length);
    // With length 2, time 5 gives 1 and time -0.5 gives 1.5.
    const float wrapped = std::fmod(time, length);
    return wrapped < 0 ? wrapped + length : wrapped;
}

void AnimationClip::Describe(Fields& fields) {
    fields("Length", length);
    fields("Loop", loop);
    fields("Tracks", tracks);
    fields("Events", events);
}

void AnimationClip::OnFieldsChanged() {
    SetLength(length);
    // Events at the same time keep their written order.
    std::ranges::stable_sort(events, {}, &Event::time);
}

}  // namespace gamehost
