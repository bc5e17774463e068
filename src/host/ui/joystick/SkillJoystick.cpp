/*
 * Turns a finger's drag into a value on two axes and raises events from it. The pointer handlers
 * keep thumbPosition, held within the radius; UpdateState divides it by that radius, feeds the
 * axes and compares their new values with the previous ones to raise start, move, end and
 * direction events. A Dynamic joystick hides at creation, appears where a touch begins, captures
 * the finger in OnPointerEnter and hides again on release.
 */
#include "host/ui/joystick/SkillJoystick.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/touch/TouchArea.h"
#include "engine/ui/touch/TouchPad.h"

namespace gamehost {
namespace {

using AxisState = TouchAxis::AxisState;

struct Directions {
    AxisState downPositive;
    AxisState downNegative;
    AxisState pressPositive;
    AxisState pressNegative;
    EngineEvent<>* onDownPositive;
    EngineEvent<>* onDownNegative;
    EngineEvent<>* onPressPositive;
    EngineEvent<>* onPressNegative;
};

/// A Down state for the frame in which the threshold is crossed, then Press states until the value is 0.
void UpdateDirection(TouchAxis& axis, float before, const Directions& directions) {
    // On an inverted axis the opposite direction is reported: 0.8 counts as -0.8, so the negative
    // event fires.
    const float value = axis.Value() * (axis.invertedAxis ? -1.0f : 1.0f);
    // With a threshold of 0.2, going from 0.1 to 0.3 is a crossing and gives Down; staying at 0.3
    // gives Press. Falling to 0.1 is still Press, and rising to 0.3 again gives a second Down
    // without passing through 0.
    const bool crossed = std::abs(before) < axis.axisThreshold && std::abs(axis.Value()) >= axis.axisThreshold;
    if (!crossed && axis.axisState == AxisState::None) return;
    const auto [state, event] =
        value > 0 ? std::pair(crossed ? directions.downPositive : directions.pressPositive,
                              crossed ? directions.onDownPositive : directions.onPressPositive)
        : value < 0 ? std::pair(crossed ? directions.downNegative : directions.pressNegative,
                                crossed ? directions.onDownNegative : directions.onPressNegative)
                    : std::pair(AxisState::None, static_cast<EngineEvent<>*>(nullptr));
    axis.axisState = state;
    if (event) event->Invoke();
}

}  // namespace

float SkillJoystick::GetRadius() const {
    switch (radiusBase) {
        case RadiusBase::Width: return GetRect().width / 2;
        case RadiusBase::Height: return GetRect().height / 2;
    }
    return 0;
}

// Counts the touches on the whole screen, not just those on this joystick.
int SkillJoystick::GetTouchCount() {
    return static_cast<int>(Input::Touches().size());
}

// Applies isVisible, so callers set that first. It switches the images and leaves the objects
// active, which lets a hidden joystick go on looking for a touch.
void SkillJoystick::SetVisible() {
    if (const Handle<Image> image = GetComponent<Image>()) image->SetEnabled(isVisible);
    if (thumb)
        if (const Handle<Image> image = thumb->Owner().GetComponent<Image>()) image->SetEnabled(isVisible);
    SetActivated();
}

void SkillJoystick::OnPointerEnter(PointerEventData& pointer) {
    // Only a finger that is down, and has not yet been taken for a drag, is captured.
    if (joystickType != JoystickType::Dynamic || isDynamicActif || !isActivated || !pointer.EligibleForClick)
        return;
    // Makes this object the target of the press and drag that began elsewhere, so that the later
    // drag and release arrive here. isDynamicActif then refuses a second finger until OnPointerUp.
    pointer.Pressed = pointer.Dragged = &Owner();
    isDynamicActif = true;
}

void SkillJoystick::OnPointerDown(PointerEventData& pointer) {
    onTouchStart.Invoke();
    // Without an offset the thumb goes to the finger at once, before it has moved.
    if (isNoOffsetThumb) OnDrag(pointer);
}

void SkillJoystick::OnDrag(PointerEventData& pointer) {
    isOnDrag = isOnTouch = true;
    if (isNoOffsetThumb) {
        const Canvas* root = RootCanvas();
        const Handle<Camera> camera = root ? root->EventCamera() : Handle<Camera>();
        // A point that cannot be mapped to the rectangle puts the thumb back in the centre.
        thumbPosition = GetRectTransform().ScreenToLocal(pointer.Position, camera.Get()).value_or(Vector2());
    } else {
        // Measured from the press and converted from pixels to canvas units: 60 pixels at a scale
        // of 2 are 30 units. A thumb that does not return adds this to where it was left.
        const Vector2 moved = (pointer.Position - pointer.PressPosition) / ScaleFactor();
        thumbPosition = isNoReturnThumb ? noReturnOffset + moved : moved;
    }
    // A disabled axis is cleared before the clamp, so movement along it takes nothing from the
    // radius. With radius 25 and Y disabled, a drag of (30, 40) becomes (25, 0); clamping first
    // would leave only (15, 0).
    if (!axisX->enable) thumbPosition.x = 0;
    if (!axisY->enable) thumbPosition.y = 0;
    thumbPosition = ClampToRadius(thumbPosition, GetRadius());
    if (thumb) thumb->SetAnchoredPosition(thumbPosition);
}

void SkillJoystick::OnPointerUp(PointerEventData&) {
    isOnDrag = isOnTouch = false;
    // Without inertia the movement ends here and now. If either axis has inertia, its value may
    // live on after the release, and UpdateState raises onMoveEnd once both values reach 0.
    if (!axisX->isEnableInertia && !axisY->isEnableInertia) {
        axisX->ResetAxis();
        axisY->ResetAxis();
        tmpAxis = OldTmpAxis = {};
        onMoveEnd.Invoke();
    }
    if (joystickType == JoystickType::Dynamic) {
        if (isVisible) {
            isVisible = false;
            SetVisible();
        }
        isDynamicActif = false;
    }
    onTouchUp.Invoke();
    if (isNoReturnThumb) {
        noReturnPosition = ThumbWorldPosition();
        // The next drag starts from this offset, and the early return keeps the thumb from being
        // centred.
        noReturnOffset = thumbPosition;
        return;
    }
    thumbPosition = {};
    if (thumb) thumb->SetAnchoredPosition({});
    // From None, the next push must cross the threshold again before any direction event.
    axisX->axisState = axisY->axisState = AxisState::None;
}

void SkillJoystick::Describe(Fields& fields) {
    TouchBase::Describe(fields);
    fields("onMoveStart", onMoveStart);
    fields("onMove", onMove);
    fields("onMoveSpeed", onMoveSpeed);
    fields("onMoveEnd", onMoveEnd);
    fields("onTouchStart", onTouchStart);
    fields("onTouchUp", onTouchUp);
    fields("OnDownUp", OnDownUp);
    fields("OnDownDown", OnDownDown);
    fields("OnDownLeft", OnDownLeft);
    fields("OnDownRight", OnDownRight);
    fields("OnPressUp", OnPressUp);
    fields("OnPressDown", OnPressDown);
    fields("OnPressLeft", OnPressLeft);
    fields("OnPressRight", OnPressRight);
    fields("joystickType", joystickType);
    fields("allowJoystickOverTouchPad", allowJoystickOverTouchPad);
    fields("radiusBase", radiusBase);
    fields("thumb", thumb);
    fields("joystickArea", joystickArea);
    fields("userArea", userArea);
    fields("isNoReturnThumb", isNoReturnThumb);
    fields("isNoOffsetThumb", isNoOffsetThumb);
}

void SkillJoystick::OnCreate() {
    TouchBase::OnCreate();
    if (joystickType != JoystickType::Dynamic) return;
    // Anchors in the middle make the anchored position count from the centre, as the point that
    // PlaceAtTouch assigns does.
    GetRectTransform().SetAnchors(Vector2(0.5f), Vector2(0.5f));
    Owner().SetSiblingIndex(-1);
    if (isVisible) {
        // Being invisible is also what makes UpdateState look for a touch to appear at.
        isVisible = false;
        SetVisible();
    }
}

void SkillJoystick::OnStart() {
    TouchBase::OnStart();
    tmpAxis = OldTmpAxis = {};
    axisX->InitAxis();
    axisY->InitAxis();
    noReturnPosition = ThumbWorldPosition();
}

void SkillJoystick::UpdateState() {
    if (joystickType == JoystickType::Dynamic && !isVisible && isActivated) PlaceAtTouch();

    // The old values must be read before UpdateAxes replaces them, since every comparison below
    // rests on them.
    OldTmpAxis = {axisX->Value(), axisY->Value()};
    // A stick without a radius gives no input, rather than a value that is no number.
    const float radius = GetRadius();
    // A thumb at (30, 40) with radius 50 gives (0.6, 0.8).
    tmpAxis = radius > 0 ? thumbPosition / radius : Vector2();
    UpdateAxes(tmpAxis);

    const Vector2 value(axisX->Value(), axisY->Value());
    // In the first step with a value, onMoveStart comes before onMove.
    if (value != Vector2() && OldTmpAxis == Vector2()) onMoveStart.Invoke();
    if (value != Vector2()) {
        // A Press action runs in each step with a value, any other only while the axis is in a
        // Down state. UpdateDirection runs further down, so a Down state set there is acted on
        // here in the next step.
        const auto acts = [](const TouchAxis& axis, AxisState negative, AxisState positive) {
            return axis.actionOn == TouchAxis::ActionOn::Press || axis.axisState == negative ||
                   axis.axisState == positive;
        };
        if (acts(*axisX, AxisState::DownLeft, AxisState::DownRight)) axisX->DoDirectAction();
        if (acts(*axisY, AxisState::DownDown, AxisState::DownUp)) axisY->DoDirectAction();
        onMove.Invoke(value);
        onMoveSpeed.Invoke({axisX->SpeedValue(), axisY->SpeedValue()});
    } else if (OldTmpAxis != Vector2()) {
        onMoveEnd.Invoke();
    }

    // The order is down positive, down negative, press positive, press negative, so right and up
    // are the positive sides.
    UpdateDirection(*axisX, OldTmpAxis.x,
                    {AxisState::DownRight, AxisState::DownLeft, AxisState::PressRight, AxisState::PressLeft,
                     &OnDownRight, &OnDownLeft, &OnPressRight, &OnPressLeft});
    UpdateDirection(*axisY, OldTmpAxis.y,
                    {AxisState::DownUp, AxisState::DownDown, AxisState::PressUp, AxisState::PressDown, &OnDownUp,
                     &OnDownDown, &OnPressUp, &OnPressDown});
}

void SkillJoystick::PlaceAtTouch() {
    for (const Touch& touch : Input::Touches()) {
        // The first new touch inside the area decides alone: if a UI element blocks it, the search
        // ends for this step without trying later touches.
        if (touch.Phase != TouchPhase::Began) continue;
        const std::optional<Vector2> local = InArea(touch.Position);
        if (!local) continue;
        const Handle<SceneObject> hit = GetFirstUIElement(touch.Position);
        // Bare screen is open, and so is a TouchArea; a TouchPad is open only when
        // allowJoystickOverTouchPad is set. Anything else blocks the joystick.
        const bool open =
            !hit || (allowJoystickOverTouchPad && hit->GetComponent<TouchPad>()) || hit->GetComponent<TouchArea>();
        if (open) {
            GetRectTransform().SetAnchoredPosition(*local);
            isVisible = true;
            SetVisible();
        }
        return;
    }
}

// Gives the touch as a point local to the root canvas, or nothing when it lies outside the area,
// cannot be mapped, or there is no canvas.
std::optional<Vector2> SkillJoystick::InArea(Vector2 pixel) const {
    const Canvas* root = RootCanvas();
    if (!root) return std::nullopt;
    const RectTransform& canvas = root->GetRectTransform();
    if (joystickArea == JoystickArea::UserDefined) {
        const Handle<Camera> camera = root->EventCamera();
        if (!userArea || !userArea->ContainsScreenPoint(pixel, camera.Get())) return std::nullopt;
        return canvas.ScreenToLocal(pixel, camera.Get());
    }
    const std::optional<Vector2> local = canvas.ScreenToLocal(pixel, nullptr);
    if (!local) return std::nullopt;
    const float x = local->x;
    const float y = local->y;
    const bool inside = [&] {
        switch (joystickArea) {
            case JoystickArea::FullScreen: return true;
            // The tests are strict, so a point on a middle line belongs to neither side: (-200, 0)
            // is in Left, but in neither TopLeft nor BottomLeft.
            case JoystickArea::Left: return x < 0;
            case JoystickArea::Right: return x > 0;
            case JoystickArea::Top: return y > 0;
            case JoystickArea::Bottom: return y < 0;
            case JoystickArea::TopLeft: return y > 0 && x < 0;
            case JoystickArea::TopRight: return y > 0 && x > 0;
            case JoystickArea::BottomLeft: return y < 0 && x < 0;
            case JoystickArea::BottomRight: return y < 0 && x > 0;
            case JoystickArea::UserDefined: break;
        }
        return false;
    }();
    return inside ? local : std::nullopt;
}

Vector2 SkillJoystick::ThumbWorldPosition() const {
    return thumb ? Vector2(thumb->Position()) : Vector2();
}

}  // namespace gamehost
