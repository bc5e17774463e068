/*
 * Moves the alpha of each listed material up and down in fixed steps. OnStart works out the amount
 * per step from an entry's range and time, and OnFrame collects frame time until a step is due,
 * then moves all entries together. `curTimeList` and `addValueList` belong to `allObjects` by
 * index.
 */
#include "host/effects/relays/DressColorChange.h"

#include "base/Error.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/scene/Fields.h"

namespace gamehost {
namespace {

constexpr std::string_view kProperty = "_MainColor";

}  // namespace

void DressColorChange::SceneObjectInfo::Describe(Fields& fields) {
    fields("startAValue", startAValue);
    fields("endAValue", endAValue);
    fields("randomTime", randomTime);
    fields("duration", duration);
    fields("sceneObject", sceneObject);
}

void DressColorChange::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("allObjects", allObjects);
    fields("curTimeList", curTimeList);
    fields("delatFrameTime", delatFrameTime);
    fields("curTime", curTime);
    fields("addValueList", addValueList);
}

void DressColorChange::OnStart() {
    for (const SceneObjectInfo& info : allObjects) {
        curTimeList.push_back(0);
        // From 0 to 1 in 0.5 + 0.5 seconds with steps of 0.1 makes ten steps of 0.1 each.
        addValueList.push_back((info.endAValue - info.startAValue) /
                               ((info.duration + info.randomTime) / delatFrameTime));
    }
}

void DressColorChange::OnFrame() {
    if (curTime < delatFrameTime) {
        curTime += Time::Delta();
        return;
    }
    curTime = 0;
    // Entries added after the start have no time or step yet, so the shortest list sets the bound.
    const auto count = std::min({allObjects.size(), curTimeList.size(), addValueList.size()});
    for (std::size_t i = 0; i < count; ++i) {
        const SceneObjectInfo& info = allObjects[i];
        auto* material = dynamic_cast<Material*>(info.sceneObject.Get());
        if (!material) throw Error("{0}: entry {1} names no material", *this, i);
        if (!material->HasProperty(kProperty)) continue;
        Color color = material->GetColor(kProperty);
        float& time = curTimeList[i];
        const float cycle = info.duration + info.randomTime;
        // The clamps expect `startAValue` to be no greater than `endAValue`.
        if (time <= cycle) {
            color.a = std::min(color.a + addValueList[i], info.endAValue);
        } else if (time <= 2 * cycle) {
            color.a = std::max(color.a - addValueList[i], info.startAValue);
        } else {
            time = 0;
        }
        material->SetColor(kProperty, color);
        // Adds the nominal step, not the real time passed, to match the step count behind
        // `addValueList`.
        time += delatFrameTime;
    }
}

}  // namespace gamehost
