/*
 * Looks up the controllers of its nodes once, at creation, and passes each call on to them through
 * ForEach. Nodes added to the list afterwards are not picked up.
 */
#include "host/ui/materials/SpriteMatCtrllerGroup.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "host/ui/materials/SpriteMaterialController.h"

namespace gamehost {

void SpriteMatCtrllerGroup::OnCreate() {
    m_ctrllers.clear();
    // A node without a controller leaves an empty handle in the list, which ForEach skips.
    for (const Handle<SceneObject>& node : nodes)
        if (node) m_ctrllers.push_back(node->GetComponent<SpriteMaterialController>());
}

template <class Call>
void SpriteMatCtrllerGroup::ForEach(Call call) {
    // A call may destroy controllers.
    const auto ctrllers = m_ctrllers;
    // The material is tested first because the controllers' setters throw without one, which would
    // keep the call from the rest of the list.
    for (const Handle<SpriteMaterialController>& ctrller : ctrllers)
        if (ctrller && ctrller->GetMaterial()) call(*ctrller);
}

void SpriteMatCtrllerGroup::SetFloat(std::string_view name, float value) {
    ForEach([&](SpriteMaterialController& ctrller) { ctrller.SetFloat(name, value); });
}

void SpriteMatCtrllerGroup::SetVector(std::string_view name, Vector4 value) {
    ForEach([&](SpriteMaterialController& ctrller) { ctrller.SetVector(name, value); });
}

void SpriteMatCtrllerGroup::SetColor(std::string_view name, Color value) {
    ForEach([&](SpriteMaterialController& ctrller) { ctrller.SetColor(name, value); });
}

// The index counts in each controller's own list; one whose list is too short keeps its material.
void SpriteMatCtrllerGroup::SwitchMaterial(int index) {
    ForEach([&](SpriteMaterialController& ctrller) { ctrller.SwitchMaterial(index); });
}

void SpriteMatCtrllerGroup::ResetTime() {
    const auto startTime = static_cast<float>(Time::SinceSceneLoad());
    ForEach([&](SpriteMaterialController& ctrller) { ctrller.ResetTime(startTime); });
}

void SpriteMatCtrllerGroup::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("nodes", nodes);
}

}  // namespace gamehost
