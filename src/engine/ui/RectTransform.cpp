#include "engine/ui/RectTransform.h"

#include <algorithm>

#include <glm/matrix.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UIComponent.h"
#include "engine/ui/layout/Layout.h"

namespace gamehost {
namespace {

/// How files name anchors, besides the nine places. A stretched axis runs from 0 to 1.
struct Span {
    std::string_view name;
    Vector2 min;
    Vector2 max;
};

constexpr Span kSpans[] = {
    {"Stretch", {0, 0}, {1, 1}},
    {"TopEdge", {0, 1}, {1, 1}},
    {"BottomEdge", {0, 0}, {1, 0}},
    {"LeftEdge", {0, 0}, {0, 1}},
    {"RightEdge", {1, 0}, {1, 1}},
    {"CenterRow", {0, 0.5f}, {1, 0.5f}},
    {"CenterColumn", {0.5f, 0}, {0.5f, 1}},
};

std::array<Vector3, 4> CornersOf(const Rect& rect, const Matrix4& transformation) {
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    const auto at = [&](float x, float y) { return Vector3(transformation * Vector4(x, y, 0, 1)); };
    return {at(min.x, min.y), at(min.x, max.y), at(max.x, max.y), at(max.x, min.y)};
}

}  // namespace

Rect Inset(const Rect& rect, Vector4 margins) {
    return Rect::Between(rect.Min() + Vector2(margins.x, margins.y), rect.Max() - Vector2(margins.z, margins.w));
}

Rect BoundsOf(const Rect& rect, const Matrix4& transformation) {
    const auto [a, b, c, d] = CornersOf(rect, transformation);
    return Rect::Between(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
}

RectTransform* RectTransform::Of(const SceneObject& object) {
    Transform& transform = object.GetTransform();
    return &transform.Class() == &ClassOf<RectTransform>() ? static_cast<RectTransform*>(&transform) : nullptr;
}

RectTransform& RectTransform::Require(SceneObject& object) {
    RectTransform* present = Of(object);
    return present ? *present : *object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == m_anchorMin && max == m_anchorMax) return;
    m_anchorMin = min;
    m_anchorMax = max;
    OnFieldsChanged();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    if (std::exchange(m_anchoredPosition, position) != position) Invalidate();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + m_sizeDelta * m_pivot);
}

void RectTransform::AnchorTo(Alignment place) {
    const Vector2 fraction = FractionOf(place);
    SetAnchors(fraction, fraction);
    SetPivot(fraction);
    SetAnchoredPosition({});
}

void RectTransform::Stretch(Vector4 margins) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({margins.x, margins.y}, {-margins.z, -margins.w});
}

void RectTransform::SetFixedSize(Vector2 size) {
    SetAnchorMax(m_anchorMin);
    SetSizeDelta(size);
}

void RectTransform::SetSize(Axis axis, float size) {
    Vector2 delta = m_sizeDelta;
    delta[axis] = size - ParentRect().Size()[axis] * (m_anchorMax - m_anchorMin)[axis];
    SetSizeDelta(delta);
}

void RectTransform::PlaceFromStart(Axis axis, float inset, float size) {
    const auto before = std::tuple(m_anchorMin, m_anchorMax, m_sizeDelta, m_anchoredPosition);
    m_anchorMin[axis] = m_anchorMax[axis] = axis == kAxisX ? 0 : 1;
    m_sizeDelta[axis] = size;
    m_anchoredPosition[axis] = (axis == kAxisX ? inset : -inset - size) + size * m_pivot[axis];
    if (before != std::tie(m_anchorMin, m_anchorMax, m_sizeDelta, m_anchoredPosition)) OnFieldsChanged();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    return CornersOf(m_rect, LocalToWorld());
}

Rect RectTransform::BoundsIn(const Transform& space, Vector4 margins) const {
    return BoundsOf(Inset(m_rect, margins), space.WorldToLocal() * LocalToWorld());
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 pixel, const Camera* camera) const {
    const Ray ray = camera ? camera->ScreenPointToRay({pixel, 0}) : Ray{{pixel, 0}};
    // Solves for x, y and the distance along the ray. A rectangle seen edge-on, or scaled to nothing, has no
    // answer.
    const Matrix4& world = LocalToWorld();
    const glm::mat3 axes(Vector3(world[0]), Vector3(world[1]), -ray.direction);
    const Vector3 hit = glm::inverse(axes) * (ray.origin - Vector3(world[3]));
    if (!std::isfinite(hit.x + hit.y) || (camera && hit.z < 0)) return std::nullopt;
    return Vector2(hit);
}

bool RectTransform::ContainsScreenPoint(Vector2 pixel, const Camera* camera, Vector4 margins) const {
    const auto local = ScreenToLocal(pixel, camera);
    return local && Inset(m_rect, margins).Contains(*local);
}

Vector3 RectTransform::LocalPosition() const {
    return {AnchorPoint() + m_anchoredPosition, Transform::LocalPosition().z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    Transform::SetLocalPosition({0, 0, position.z});
    SetAnchoredPosition(Vector2(position) - AnchorPoint());
}

void RectTransform::Describe(Fields& fields) {
    Transform::Describe(fields);
    fields.Shorthand<&RectTransform::ReadAnchor>("Anchor", *this);
    fields.Shorthand<&RectTransform::ReadMargins>("Margins", *this);
    fields("AnchorMin", m_anchorMin);
    fields("AnchorMax", m_anchorMax);
    fields("Pivot", m_pivot);
    fields("AnchoredPosition", m_anchoredPosition);
    fields("SizeDelta", m_sizeDelta);
}

void RectTransform::OnFieldsChanged() {
    // The base keeps only the depth. Anything else there was just written to "LocalPosition".
    if (const Vector3 written = Transform::LocalPosition(); written.x != 0 || written.y != 0)
        SetLocalPosition(written);
    Invalidate();
    Refresh();
}

void RectTransform::OnChildrenChanged() {
    Layout::MarkDirty(Owner());
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    if (std::exchange(field, value) != value) OnFieldsChanged();
}

void RectTransform::Refresh() {
    const Vector2 size = ParentRect().Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    const Rect rect{-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
    if (std::exchange(m_rect, rect) == rect) return;

    Invalidate();
    Layout::MarkDirty(Owner());
    for (Component* component : Owner().Components())
        if (auto* listener = dynamic_cast<UIComponent*>(component)) listener->OnResized();
    for (const SceneObject* child : Owner().Children())
        if (RectTransform* below = Of(*child)) below->Refresh();
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Owner().Parent() ? Of(*Owner().Parent()) : nullptr;
    return parent ? parent->m_rect : Rect();
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.Min() + parent.Size() * glm::mix(m_anchorMin, m_anchorMax, m_pivot);
}

void RectTransform::ReadAnchor(const DataNode& node) {
    const Span* span = std::ranges::find(kSpans, node.AsText(), &Span::name);
    if (span == std::end(kSpans)) {
        const auto place = static_cast<Alignment>(LoadEnum(node, EnumEntries<Alignment>()));
        m_anchorMin = m_anchorMax = m_pivot = FractionOf(place);
        return;
    }
    m_anchorMin = span->min;
    m_anchorMax = span->max;
    m_pivot = (span->min + span->max) / 2.0f;
    m_sizeDelta *= 1.0f - (span->max - span->min);
}

void RectTransform::ReadMargins(const DataNode& node) {
    Vector4 margins{};
    FieldTraits<Vector4>::Load(margins, node);
    Stretch(margins);
}

}  // namespace gamehost
