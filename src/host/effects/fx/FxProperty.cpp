/*
 * Picks the material an effect works with and turns engine time into the normalised time at which
 * its curves are read.
 */
#include "host/effects/fx/FxProperty.h"

#include "engine/core/Time.h"

namespace gamehost {

Material* ChooseFxMaterial(const std::vector<Handle<Material>>& materials, int& index) {
    if (materials.empty()) return nullptr;
    // The corrected index is written back to the caller: 5 in a list of two becomes 1.
    index = std::clamp(index, 0, static_cast<int>(materials.size()) - 1);
    return materials[index] ? materials[index].Get() : nullptr;
}

void FxClock::Start() {
    startTime = static_cast<float>(Time::Now());
}

float FxClock::Tick() {
    // While forced, `time` and `startTime` stay untouched.
    if (isForce) return forceNormalizeT;
    const auto now = static_cast<float>(Time::Now());
    time = now - startTime;
    const float t = time / lifeTime;
    // With a life of 5 s, 7 s gives 1.4, held at 1.
    if (!isLoop) return std::clamp(t, 0.0f, 1.0f);
    // This frame still shows the time just past the end.
    if (time > lifeTime) startTime = now;
    return t;
}

void FxClock::Describe(Fields& fields) {
    fields("isForce", isForce);
    fields("forceNormalizeT", forceNormalizeT);
    fields("isLoop", isLoop);
    fields("lifeTime", lifeTime);
    fields("startTime", startTime);
    fields("time", time);
}

}  // namespace gamehost
