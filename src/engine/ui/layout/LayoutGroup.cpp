/*
 * Supplies what layout groups share: which children take part, and where aligned content starts
 * within the padding.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/layout/LayoutElement.h"

namespace gamehost {

void LayoutGroup::Describe(Fields& fields) {
    LayoutController::Describe(fields);
    fields("Padding", m_padding);
    fields("ChildAlignment", m_alignment);
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (const SceneObject* child : Owner().Children()) {
        RectTransform* rectangle = RectTransform::Of(*child);
        if (!rectangle || !child->IsActiveInHierarchy()) continue;
        const auto* element = FindRunning<LayoutElement>(*child);
        if (!element || !element->IgnoresLayout()) members.push_back(rectangle);
    }
    return members;
}

float LayoutGroup::Lean(Axis axis) const {
    const Vector2 fraction = FractionOf(m_alignment);
    // The alignment's vertical fraction counts from the bottom, while placing starts at the top,
    // so it is turned round.
    return axis == kAxisX ? fraction.x : 1 - fraction.y;
}

float LayoutGroup::StartOf(Axis axis, float length) const {
    // With 10 of padding on the left, a room of 300 and a centred length of 100, the start is 10 +
    // 200 * 0.5 = 110. Content longer than the room makes the spare negative and sticks out by the
    // same shares.
    return (axis == kAxisX ? m_padding.x : m_padding.w) + (Room(axis) - length) * Lean(axis);
}

}  // namespace gamehost
