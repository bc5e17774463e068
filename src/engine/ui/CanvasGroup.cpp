/*
 * Combines the alpha, interactable and raycast settings of nested groups, and tells the canvas and
 * the widgets when they change. EffectOn climbs to the topmost object and applies After on the way
 * back down.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Selectable.h"

namespace gamehost {

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject& object) {
    const Effect above = object.Parent() ? EffectOn(*object.Parent()) : Effect();
    const auto* group = FindRunning<CanvasGroup>(object);
    return group ? group->After(above) : above;
}

// An alpha of 0.5 under 0.5 gives 0.25, or 0.5 when parents are ignored. A flag holds only if it
// holds above as well.
CanvasGroup::Effect CanvasGroup::After(Effect above) const {
    if (m_ignoreParents) above = {};
    return {above.alpha * Saturate(m_own.alpha), above.interactable && m_own.interactable,
            above.blocksRaycasts && m_own.blocksRaycasts};
}

void CanvasGroup::SetAlpha(float alpha) {
    if (std::exchange(m_own.alpha, alpha) != alpha) Canvas::MarkHierarchyChanged(Owner());
}

void CanvasGroup::Describe(Fields& fields) {
    UIComponent::Describe(fields);
    fields("Alpha", m_own.alpha);
    fields("Interactable", m_own.interactable);
    fields("BlocksRaycasts", m_own.blocksRaycasts);
    fields("IgnoreParentGroups", m_ignoreParents);
}

void CanvasGroup::OnFieldsChanged() {
    if (!Owner().IsActiveInHierarchy()) return;
    Canvas::MarkHierarchyChanged(Owner());
    // Widgets below may have become interactable or stopped being so, and have to show it.
    for (const auto& widget : Owner().GetComponents<Selectable>(SceneObject::Search::ActiveChildren))
        widget->ShowState();
}

}  // namespace gamehost
