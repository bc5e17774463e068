#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace gamehost {

float AnimationClip::LocalTime(float time) const {
    if (!loop) return std::clamp(time, 0.0f, length);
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
    if (!(length > 0) || !std::isfinite(length)) throw Error("the length of a clip must be above 0");
    std::ranges::stable_sort(events, {}, &Event::time);
}

}  // namespace gamehost
