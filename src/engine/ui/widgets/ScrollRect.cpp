/*
 * Moves the content under a view in answer to drags, the wheel, scrollbars, scripts and its own
 * remaining speed. Pointer events and ScrollTo place the content at once; OnLateFrame then settles
 * the layout, takes over moved scrollbars, glides or measures the drag's speed, writes the
 * scrollbars back and reports a change. Measure gives view and content in the view's space, and
 * Correction builds on it to find the shift back into bounds. Normalized positions run from 0 to
 * 1, with 1 at the top for the y axis.
 */
#include "engine/ui/widgets/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/widgets/Scrollbar.h"

namespace gamehost {
namespace {

/// In units; less than this counts as nothing.
constexpr float kRestingSpeed = 1;
/// How quickly, per second, the measured speed of a drag follows the finger.
constexpr float kSpeedResponse = 20;
// Keeps a handle large enough to grab however long the content is.
constexpr float kMinHandleSize = 0.05f;

/// How far content follows a finger that is `beyond` past the end: ever less, and never a whole view.
float Stretch(float beyond, float viewSize) {
    // A pull of 100 past the end of a view of 550 gives 55 / 1.1 = 50. A view without size gives 0
    // and avoids the division.
    constexpr float kGive = 0.55f;
    return viewSize > 0 ? beyond * kGive / (1 + std::abs(beyond) * kGive / viewSize) : 0;
}

/// Stretches the rectangle along the axis over its parent, less `start` and `end` at its ends.
void Span(RectTransform& rect, Axis axis, float start, float end) {
    // Whole vectors are read and written back, so the other axis keeps its anchors and offsets.
    // They are read before the anchors change.
    Vector2 anchorMin = rect.AnchorMin();
    Vector2 anchorMax = rect.AnchorMax();
    Vector2 offsetMin = rect.OffsetMin();
    Vector2 offsetMax = rect.OffsetMax();
    anchorMin[axis] = 0;
    anchorMax[axis] = 1;
    offsetMin[axis] = start;
    offsetMax[axis] = -end;
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsets(offsetMin, offsetMax);
}

/// One step of a critically damped spring, in closed form; gives the new distance from its rest.
float Spring(float distance, float& velocity, float settleSeconds, float seconds) {
    // The lower limit keeps a settling time of 0 from dividing by zero. Being a closed form, the
    // step stays stable in long frames: a distance of 10 at rest, settling in 0.1 s, is about 4.1
    // after 0.1 s.
    const float stiffness = 2 / std::fmax(settleSeconds, 1e-3f);
    const float drive = (velocity + stiffness * distance) * seconds;
    const float decay = std::exp(-stiffness * seconds);
    velocity = (velocity - stiffness * drive) * decay;
    return (distance + drive) * decay;
}

}  // namespace

Vector2 ScrollRect::NormalizedPosition() const {
    // The left and top ends, the same answer that PositionAlong gives for content that fits.
    // Measure needs content, so this test comes first.
    if (!Content) return {0, 1};
    return {PositionAlong(kAxisX), PositionAlong(kAxisY)};
}

float ScrollRect::PositionAlong(Axis axis) const {
    const Extents extents = Measure();
    const float travel = extents.Travel()[axis];
    // With 200 of travel and the content's lower edge 50 before the view's, the result is 0.25.
    // Travel within the slack counts as none, which also avoids dividing by zero.
    if (travel > kSlack) return (extents.view.Min() - extents.content.Min())[axis] / travel;
    return axis == kAxisY ? 1 : 0;
}

float ScrollRect::ShownShare(Axis axis) const {
    const Extents extents = Measure();
    // Measure pads the content to at least the view's size, so the share does not exceed 1.
    return extents.view.Size()[axis] / extents.content.Size()[axis];
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    ScrollTo(kAxisX, position.x);
    ScrollTo(kAxisY, position.y);
}

void ScrollRect::ScrollTo(Axis axis, float normalized) {
    // So that a script can fill the content and scroll to its end at once.
    Layout::RebuildDirty();
    if (!Content) return;
    ScrollAlong(axis, normalized);
    // Otherwise the speed left from an earlier drag would carry the content away from the place
    // asked for.
    Velocity[axis] = 0;
}

void ScrollRect::ScrollAlong(Axis axis, float normalized) {
    const Extents extents = Measure();
    Vector2 position = Content->AnchoredPosition();
    // For a view from 0 to 100 and content 300 long that starts at -50, a normalized 1 wants the
    // start at -200, so the position moves by -150. The value is not limited here.
    position[axis] += (extents.view.Min() - extents.Travel() * normalized - extents.content.Min())[axis];
    MoveContent(position);
}

void ScrollRect::OnBeginDrag(PointerEventData& pointer) {
    const auto local = View().ScreenToLocal(pointer.Position, pointer.PressHit.EventCamera.Get());
    // Keeps the finger and the content as they were at the start; a later drag by another pointer
    // replaces this one.
    if (local && Content) m_drag = Drag{pointer.PointerId, *local, Content->AnchoredPosition()};
}

void ScrollRect::OnDrag(PointerEventData& pointer) {
    const auto local = View().ScreenToLocal(pointer.Position, pointer.PressHit.EventCamera.Get());
    if (!local || !Content || !m_drag || m_drag->pointerId != pointer.PointerId) return;

    // Worked out from the start of the drag, not from the last event, so damping does not pile up
    // and a returning finger retraces its path.
    Vector2 position = m_drag->content + (*local - m_drag->pointer) * FreeAxes();
    const Vector2 correction = Correction(position);
    position += correction;
    if (Movement == MovementType::Elastic) {
        // The position is at the end by now, and the damped part of the pull is added back.
        // Correction points inward, hence the minus.
        const Rect& view = View().GetRect();
        position -= Vector2(Stretch(correction.x, view.width), Stretch(correction.y, view.height)) * RubberScale;
    }
    MoveContent(position);
}

void ScrollRect::OnEndDrag(PointerEventData& pointer) {
    if (m_drag && m_drag->pointerId == pointer.PointerId) m_drag.reset();
}

void ScrollRect::OnScroll(PointerEventData& pointer) {
    if (!Content) return;
    Vector2 notches = pointer.ScrollDelta;
    // When vertical scrolling is off, an ordinary wheel moves the content sideways.
    if (!Vertical) notches.x -= notches.y;
    const Vector2 position = Content->AnchoredPosition() - notches * FreeAxes() * ScrollSensitivity;
    // The wheel stops at the ends even with elastic movement.
    MoveContent(position + Correction(position));
    StopMovement();
}

void ScrollRect::OnLateFrame() {
    Layout::RebuildDirty();
    // Placing the bars may resize the viewport, so it comes before anything is measured. The bars
    // are read before UpdateScrollbar overwrites their values, or a user's move would be lost.
    PlaceScrollbars();
    FollowScrollbar(kAxisX);
    FollowScrollbar(kAxisY);
    if (!Content) return;

    const float seconds = Time::UnscaledDelta();
    if (!m_drag) {
        Glide(seconds);
    } else if (Inertia && seconds > 0) {
        const Vector2 speed = (Content->AnchoredPosition() - m_lastPosition) / seconds;
        // Blends the new speed with the old one independently of the frame rate: a frame of 0.05 s
        // keeps about 37 percent of the old, so one uneven frame does not decide the throw on
        // release.
        Velocity = glm::mix(speed, Velocity, std::exp(-kSpeedResponse * seconds));
    }
    m_lastPosition = Content->AnchoredPosition();

    const Extents extents = Measure();
    // Joins view, position and content size, so a resize is reported as well as a scroll.
    const Extents seen{extents.view, Rect::Between(m_lastPosition, m_lastPosition + Content->GetRect().Size())};
    UpdateScrollbar(kAxisX, extents);
    UpdateScrollbar(kAxisY, extents);
    if (std::exchange(m_reported, seen) != seen) OnValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::Describe(Fields& fields) {
    UIComponent::Describe(fields);
    fields("Content", Content);
    fields("Viewport", Viewport);
    fields("Horizontal", Horizontal);
    fields("Vertical", Vertical);
    fields("Movement", Movement);
    fields("Elasticity", Elasticity);
    fields("Inertia", Inertia);
    fields("DecelerationRate", DecelerationRate);
    fields("ScrollSensitivity", ScrollSensitivity);
    fields("HorizontalScrollbar", HorizontalScrollbar);
    fields("VerticalScrollbar", VerticalScrollbar);
    fields("AutoHideScrollbars", AutoHideScrollbars);
    fields("RubberScale", RubberScale);
    fields("HorizontalScrollbarVisibility", HorizontalScrollbarVisibility);
    fields("VerticalScrollbarVisibility", VerticalScrollbarVisibility);
    fields("HorizontalScrollbarSpacing", HorizontalScrollbarSpacing);
    fields("VerticalScrollbarSpacing", VerticalScrollbarSpacing);
    fields("OnValueChanged", OnValueChanged);
}

void ScrollRect::OnDisable() {
    // A drag left standing would keep Glide from running after the object is enabled again.
    m_drag.reset();
    StopMovement();
}

void ScrollRect::ShiftContent(Vector2 by) {
    if (!Content) return;
    MoveContent(Content->AnchoredPosition() + by);
    // The last position moves along so that the jump is not measured as speed, and the drag's
    // start so that the next drag event does not undo it.
    m_lastPosition += by;
    if (m_drag) m_drag->content += by;
}

ScrollRect::Extents ScrollRect::Measure() const {
    const Rect view = View().GetRect();
    const Rect content = Content->BoundsIn(View());
    // Content smaller than the view is treated as if it filled it, with the missing length shared
    // out by the pivot. Content 60 high in a view of 100 with its pivot at the top gets all 40
    // below, and so rests at the top.
    const Vector2 lack = glm::max(view.Size() - content.Size(), 0.0f);
    const Vector2 min = content.Min() - lack * Content->Pivot();
    return {view, Rect::Between(min, min + content.Size() + lack)};
}

Vector2 ScrollRect::Correction(Vector2 position) const {
    if (Movement == MovementType::Unrestricted) return {};
    const auto [view, content] = Measure();
    const Vector2 shift = position - Content->AnchoredPosition();
    // The bounds are those of the current position, so the limits apply to the shift from there.
    // For a view from 0 to 100 and content from -50 to 250, shifts from -150 to 50 are allowed; a
    // shift of 80 gives a correction of -30.
    const Vector2 allowed = glm::min(glm::max(shift, view.Max() - content.Max()), view.Min() - content.Min());
    const Vector2 correction = (allowed - shift) * FreeAxes();
    // Drops corrections below the slack, so that rounding does not set the spring going.
    return correction * glm::step(kSlack, glm::abs(correction));
}

void ScrollRect::MoveContent(Vector2 position) const {
    // Content at a position that is no number would never come back.
    if (std::isfinite(position.x + position.y)) Content->SetAnchoredPosition(position);
}

void ScrollRect::Glide(float seconds) {
    Vector2 position = Content->AnchoredPosition();
    const Vector2 correction = Correction(position);
    for (const Axis axis : {kAxisX, kAxisY}) {
        float& speed = Velocity[axis];
        if (correction[axis] != 0 && Movement == MovementType::Elastic) {
            // The correction leads to the end, and the spring gives the distance past it that
            // remains after this frame. It updates the speed too, so a throw runs over the end and
            // comes back.
            position[axis] += correction[axis] + Spring(-correction[axis], speed, Elasticity, seconds);
            continue;
        }
        // The rate is the share of speed left after a second: at 0.25, half a second halves it,
        // whatever the frame rate. Without inertia the speed drops to 0.
        speed *= Inertia ? std::pow(Saturate(DecelerationRate), seconds) * FreeAxes()[axis] : 0;
        if (!std::isfinite(speed) || std::abs(speed) < kRestingSpeed) speed = 0;
        position[axis] += speed * seconds;
    }
    if (Movement == MovementType::Clamped) {
        const Vector2 back = Correction(position);
        position += back;
        // Stops the axis that hit an end and leaves the other gliding.
        Velocity *= Vector2(back.x == 0, back.y == 0);
    }
    MoveContent(position);
}

void ScrollRect::FollowScrollbar(Axis axis) {
    const Handle<Scrollbar>& bar = axis == kAxisX ? HorizontalScrollbar : VerticalScrollbar;
    // The stored value is what UpdateScrollbar last left in the bar, so a difference means that
    // something else moved it. An empty one means there is nothing to compare with yet.
    if (bar && m_barValues[axis] && bar->Value() != m_barValues[axis]) ScrollTo(axis, bar->Value());
}

void ScrollRect::PlaceScrollbars() {
    const auto expands = [](const Handle<Scrollbar>& bar, ScrollbarVisibility visibility) {
        return bar && visibility == ScrollbarVisibility::AutoHideAndExpandViewport;
    };
    const bool expandX = expands(HorizontalScrollbar, HorizontalScrollbarVisibility);
    const bool expandY = expands(VerticalScrollbar, VerticalScrollbarVisibility);
    // The viewport must be a separate rectangle, because it is shrunk inside this one to make room
    // for the bars.
    if (!Content || !Viewport || Viewport.Get() == &GetRectTransform() || (!expandX && !expandY)) return;

    // Each bar that shows takes room across the view, which may leave too little for the content the other way.
    // Content stretched along an axis grows and shrinks with the viewport.
    const Vector2 view = GetRect().Size();
    const Vector2 shown = View().GetRect().Size();
    const auto overflows = [&](Axis axis, float room) {
        const bool stretched = Content->AnchorMin()[axis] != Content->AnchorMax()[axis];
        // Stretched content 300 long in a viewport of 200 would be 280 in one of 180, so the
        // change in room is added before comparing.
        return ContentLength(axis) + (stretched ? room - shown[axis] : 0) > room + kSlack;
    };
    const float across =
        expandX ? HorizontalScrollbar->GetRectTransform().GetRect().height + HorizontalScrollbarSpacing : 0;
    const float beside =
        expandY ? VerticalScrollbar->GetRectTransform().GetRect().width + VerticalScrollbarSpacing : 0;
    bool showX = expandX && overflows(kAxisX, view.x);
    bool showY = expandY && overflows(kAxisY, view.y);
    // One bar can make the other necessary: in a view of 200 by 200, content 190 by 300 needs the
    // vertical bar, and if that takes 20, the 190 no longer fit into 180. One more look each way
    // is enough, since a second bar leaves nothing to add.
    if (showX && !showY) showY = expandY && overflows(kAxisY, view.y - across);
    if (showY && !showX) showX = expandX && overflows(kAxisX, view.x - beside);
    // The vertical bar takes its room at the right and the horizontal one at the bottom; the bars
    // are shortened alike, which leaves the corner between them free.
    const Vector2 room(showY ? beside : 0, showX ? across : 0);
    Span(*Viewport, kAxisX, 0, room.x);
    Span(*Viewport, kAxisY, room.y, 0);
    if (expandX) Span(HorizontalScrollbar->GetRectTransform(), kAxisX, 0, room.x);
    if (expandY) Span(VerticalScrollbar->GetRectTransform(), kAxisY, room.y, 0);
}

void ScrollRect::UpdateScrollbar(Axis axis, const Extents& extents) {
    const Handle<Scrollbar> bar = axis == kAxisX ? HorizontalScrollbar : VerticalScrollbar;
    // Cleared first, so that a bar that is missing now leaves no old value for FollowScrollbar to
    // act on.
    m_barValues[axis].reset();
    if (!bar || !Content) return;

    // The handle shrinks while the content is pulled past an end.
    const float view = extents.view.Size()[axis];
    const float shown = view - std::abs(Correction(Content->AnchoredPosition())[axis]);
    // Content pulled 50 past the end of a view of 200 leaves the handle three quarters of its
    // usual size. For a view without length the quotient is NaN, and fmax then gives the minimum.
    bar->SetSize(std::fmax(ShownShare(axis) * shown / view, kMinHandleSize));
    bar->SetValueWithoutNotify(PositionAlong(axis));
    // Read back from the bar instead of reusing the number passed in, so that any adjustment by
    // the bar does not look like a user's move in the next frame.
    m_barValues[axis] = bar->Value();
    const ScrollbarVisibility visibility =
        axis == kAxisX ? HorizontalScrollbarVisibility : VerticalScrollbarVisibility;
    if (AutoHideScrollbars || visibility != ScrollbarVisibility::Permanent)
        bar->Owner().SetActive(ContentLength(axis) > extents.view.Size()[axis] + kSlack);
}

}  // namespace gamehost
