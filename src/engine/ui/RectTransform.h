#pragma once

#include <array>

#include "engine/core/Alignment.h"
#include "engine/scene/Transform.h"

namespace gamehost {

class Camera;
class DataNode;

/// Also the index of that part of a vector.
enum Axis : int { kAxisX, kAxisY };

/// A transform with a rectangle, placed against the rectangle of its parent. The anchors are fractions of that
/// one; the size is what lies between the anchors plus `SizeDelta`; the pivot, a fraction of the own rectangle, is
/// the local origin and lies `AnchoredPosition` away from the same fraction between the anchors.
class RectTransform final : public Transform {
public:
    /// Null for an object with a plain transform.
    static RectTransform* Of(const SceneObject& object);
    /// Replaces a plain transform.
    static RectTransform& Require(SceneObject& object);

    Vector2 AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 anchor) { Change(m_anchorMin, anchor); }
    Vector2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 anchor) { Change(m_anchorMax, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot) { Change(m_pivot, pivot); }
    Vector2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 size) { Change(m_sizeDelta, size); }

    /// The lower left corner from the lower anchor, and the upper right corner from the upper anchor.
    Vector2 OffsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// Puts both anchors and the pivot on that place, with no offset.
    void AnchorTo(Alignment place);
    /// Fills the parent, less margins of left, bottom, right and top.
    void Stretch(Vector4 margins = {});
    /// Joins the upper anchor to the lower, so that the size no longer follows the parent.
    void SetFixedSize(Vector2 size);
    /// Keeps the anchors.
    void SetSize(Axis axis, float size);
    /// Anchors one axis to the parent's left or top edge, `inset` away from it.
    void PlaceFromStart(Axis axis, float inset, float size);

    /// In local space.
    const Rect& GetRect() const { return m_rect; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// The box around the rectangle, less margins as for `Stretch`, in the local space of another transform.
    Rect BoundsIn(const Transform& space, Vector4 margins = {}) const;

    /// Where the ray through a screen pixel meets the rectangle's plane, if it does. The camera is null for an
    /// overlay canvas, whose world is the screen.
    std::optional<Vector2> ScreenToLocal(Vector2 pixel, const Camera* camera) const;
    bool ContainsScreenPoint(Vector2 pixel, const Camera* camera, Vector4 margins = {}) const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

private:
    void OnAncestryChanged() override { Refresh(); }
    void OnChildrenChanged() override;

    void Change(Vector2& field, Vector2 value);
    /// Works the rectangle out again, and passes a change on to the components and the children.
    void Refresh();
    Rect ParentRect() const;
    Vector2 AnchorPoint() const;

    void ReadAnchor(const DataNode& node);
    void ReadMargins(const DataNode& node);

    Vector2 m_anchorMin{0.5f};
    Vector2 m_anchorMax{0.5f};
    Vector2 m_pivot{0.5f};
    Vector2 m_anchoredPosition{};
    Vector2 m_sizeDelta{100};
    Rect m_rect{-50, -50, 100, 100};
};

/// The rectangle less margins of left, bottom, right and top.
Rect Inset(const Rect& rect, Vector4 margins);
/// The box around a rectangle after a transformation.
Rect BoundsOf(const Rect& rect, const Matrix4& transformation);

}  // namespace gamehost
