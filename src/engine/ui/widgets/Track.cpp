#include "engine/ui/widgets/Track.h"

#include "engine/render/Camera.h"

namespace gamehost {

void Track::OnPointerDown(PointerEventData& pointer) {
    Selectable::OnPointerDown(pointer);
    const bool onHandle =
        m_handle && m_handle->ContainsScreenPoint(pointer.Position, pointer.PressHit.EventCamera.Get());
    m_grip = onHandle ? FractionAt(pointer).value_or(HandleCenter()) - HandleCenter() : 0;
    if (!onHandle) OnDrag(pointer);
}

void Track::OnDrag(PointerEventData& pointer) {
    if (const auto fraction = FractionAt(pointer); fraction && IsInteractable())
        MoveHandleCenter(*fraction - m_grip);
}

void Track::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("Direction", m_direction);
    fields("HandleRect", m_handle);
    fields("OnValueChanged", OnValueChanged);
}

void Track::OnFieldsChanged() {
    Selectable::OnFieldsChanged();
    PlaceParts();
}

void Track::OnEnable() {
    Selectable::OnEnable();
    PlaceParts();
}

void Track::Span(const Handle<RectTransform>& part, float from, float to) const {
    if (!part) return;
    Vector2 min{0};
    Vector2 max{1};
    min[MainAxis()] = IsReversed() ? 1 - to : from;
    max[MainAxis()] = IsReversed() ? 1 - from : to;
    part->SetAnchors(min, max);
}

bool Track::IsReversed() const {
    return m_direction == TrackDirection::RightToLeft || m_direction == TrackDirection::TopToBottom;
}

std::optional<float> Track::FractionAt(const PointerEventData& pointer) const {
    const SceneObject* parent = MovingPart() ? MovingPart()->Owner().Parent() : nullptr;
    const RectTransform* way = RectTransform::Of(parent ? *parent : Owner());
    const auto local =
        way ? way->ScreenToLocal(pointer.Position, pointer.PressHit.EventCamera.Get()) : std::nullopt;
    if (!local || !(way->GetRect().Size()[MainAxis()] > 0)) return std::nullopt;
    const float fraction = ((*local - way->GetRect().Min()) / way->GetRect().Size())[MainAxis()];
    return IsReversed() ? 1 - fraction : fraction;
}

}  // namespace gamehost
