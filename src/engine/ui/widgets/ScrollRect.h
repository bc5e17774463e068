#pragma once

#include "engine/scene/EngineEvent.h"
#include "engine/ui/UIComponent.h"
#include "engine/ui/events/EventHandlers.h"

namespace gamehost {

class Scrollbar;

/// What happens at the ends of the content.
enum class MovementType { Unrestricted, Elastic, Clamped };
/// When a scroll bar shows: always; only while the content does not fit along it; or that, and the viewport takes
/// the room of the bar while it hides.
enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

/// A scroll view: moves its content behind a viewport, which usually carries a `RectMask`. It goes by real time,
/// whatever the time scale.
class ScrollRect : public UIComponent, public DragHandler, public ScrollHandler {
public:
    Handle<RectTransform> Content;
    /// By default its own rectangle.
    Handle<RectTransform> Viewport;
    bool Horizontal = true;
    bool Vertical = true;
    MovementType Movement = MovementType::Elastic;
    /// Roughly the seconds that content takes to spring back.
    float Elasticity = 0.1f;
    bool Inertia = true;
    /// The share of the speed that is left after a second.
    float DecelerationRate = 0.135f;
    /// Units for a notch of the wheel.
    float ScrollSensitivity = 60;
    /// How far, against the usual, content follows a drag past its ends: 0 not at all.
    float RubberScale = 1;
    Handle<Scrollbar> HorizontalScrollbar;
    Handle<Scrollbar> VerticalScrollbar;
    /// Deactivates a bar while the content fits along it, as `AutoHide` does.
    bool AutoHideScrollbars = false;
    /// A bar that expands the viewport is placed by the scroll view: along its bottom or right edge, clear of the
    /// other bar, and the viewport, stretched over the view, leaves it room. That needs a viewport of its own.
    ScrollbarVisibility HorizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility VerticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    /// Between a bar that expands the viewport and the viewport, in units.
    float HorizontalScrollbarSpacing = 0;
    float VerticalScrollbarSpacing = 0;
    /// Of the content, in units a second.
    Vector2 Velocity{};

    /// With the normalised position, in the late frame step after the content moved or it or the viewport changed
    /// size.
    EngineEvent<Vector2> OnValueChanged;

    /// (0, 0) with the content's bottom left in view, and (1, 1) with its top right. Content that fits is at its
    /// top left.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    /// Also stops the movement along that axis.
    void ScrollTo(Axis axis, float normalized);
    void StopMovement() { Velocity = {}; }
    bool IsDragging() const { return m_drag.has_value(); }

    void OnPrepareDrag(PointerEventData&) override { StopMovement(); }
    void OnBeginDrag(PointerEventData& pointer) override;
    void OnDrag(PointerEventData& pointer) override;
    void OnEndDrag(PointerEventData& pointer) override;
    void OnScroll(PointerEventData& pointer) override;
    void OnLateFrame() override;

    void Describe(Fields& fields) override;

protected:
    /// Lengths nearer than this are the same.
    static constexpr float kSlack = 0.01f;

    void OnDisable() override;

    /// For a list that recycles its items: moves the content without disturbing a drag or the speed.
    void ShiftContent(Vector2 by);
    RectTransform& View() const { return Viewport ? *Viewport : GetRectTransform(); }
    /// Along the axis, in the viewport's space, which decides whether a bar that hides shows: by default the
    /// content's, and for a list that holds only what is in view the length of all it would show.
    virtual float ContentLength(Axis axis) const { return Content->BoundsIn(View()).Size()[axis]; }
    /// `NormalizedPosition` along the axis, and the move to such a position, with the content standing. By
    /// default of the content as it lies, and for a list that holds only what is in view, of all it would show.
    virtual float PositionAlong(Axis axis) const;
    virtual void ScrollAlong(Axis axis, float normalized);
    /// The view's length over what `PositionAlong` measures.
    virtual float ShownShare(Axis axis) const;

private:
    /// Both in the viewport's space; the content is padded, about its pivot, to at least the size of the view.
    struct Extents {
        Rect view;
        Rect content;

        Vector2 Travel() const { return content.Size() - view.Size(); }
        bool operator==(const Extents&) const = default;
    };
    struct Drag {
        int pointerId;
        /// At its beginning.
        Vector2 pointer;
        Vector2 content;
    };

    /// 1 along the axes that scroll, 0 along the others.
    Vector2 FreeAxes() const { return {Horizontal, Vertical}; }
    Extents Measure() const;
    /// What would bring the content back within its ends if it lay at that position.
    Vector2 Correction(Vector2 position) const;
    void MoveContent(Vector2 position) const;
    void Glide(float seconds);
    void FollowScrollbar(Axis axis);
    /// Gives the bars that expand the viewport their places, and the viewport the room that they leave.
    void PlaceScrollbars();
    void UpdateScrollbar(Axis axis, const Extents& extents);

    std::optional<Drag> m_drag;
    Vector2 m_lastPosition{};
    /// The view and the content, unpadded, as last reported.
    Extents m_reported;
    /// What each bar was last set to; any other value is the player's.
    std::array<std::optional<float>, 2> m_barValues;
};

}  // namespace gamehost
