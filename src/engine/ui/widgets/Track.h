#pragma once

#include "engine/scene/EngineEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace gamehost {

/// The way in which a value rises.
enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// What sliders and scroll bars share: a handle that is dragged along the rectangle of its parent.
class Track : public Selectable, public DragHandler {
public:
    EngineEvent<float> OnValueChanged;

    TrackDirection Direction() const { return m_direction; }
    void SetDirection(TrackDirection direction) { SetField(m_direction, direction); }
    /// The widget sets its anchors.
    const Handle<RectTransform>& HandleRect() const { return m_handle; }
    void SetHandleRect(const Handle<RectTransform>& handle) { SetField(m_handle, handle); }

    /// A press beside the handle brings it there.
    void OnPointerDown(PointerEventData& pointer) override;
    void OnPrepareDrag(PointerEventData& pointer) override { pointer.UseDragThreshold = false; }
    void OnDrag(PointerEventData& pointer) override;

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

protected:
    Track() = default;

    void OnEnable() override;

    /// Anchors a part, if there is one, between two fractions of the way.
    void Span(const Handle<RectTransform>& part, float from, float to) const;

    virtual void PlaceParts() = 0;
    /// The part whose parent is the way.
    virtual const Handle<RectTransform>& MovingPart() const { return m_handle; }
    /// The fraction of the way at which the middle of the handle lies.
    virtual float HandleCenter() const = 0;
    virtual void MoveHandleCenter(float fraction) = 0;

private:
    Axis MainAxis() const { return m_direction <= TrackDirection::RightToLeft ? kAxisX : kAxisY; }
    bool IsReversed() const;
    std::optional<float> FractionAt(const PointerEventData& pointer) const;

    TrackDirection m_direction = TrackDirection::LeftToRight;
    Handle<RectTransform> m_handle;
    /// From the middle of the handle to where it is held, as a fraction of the way.
    float m_grip = 0;
};

}  // namespace gamehost
