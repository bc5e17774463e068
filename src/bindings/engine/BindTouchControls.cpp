#include "base/Error.h"
#include "bindings/engine/BindEngineEvent.h"
#include "bindings/engine/BindPointerHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/touch/TouchButton.h"
#include "engine/ui/touch/TouchJoystick.h"

namespace gamehost {
namespace {

/// A control always has both axes.
template <auto Axis>
void SetAxis(TouchBase& control, std::shared_ptr<TouchAxis> axis) {
    if (!axis) throw Error("{0} needs an axis", control);
    control.*Axis = std::move(axis);
}

void BindAxis(const Module& globals) {
    // An axis turns a normalised input, from -1 to 1, into a value, a speed value and a direction state, and may
    // move or turn a target by its speed value.
    globals
        .Class<TouchAxis>("TouchBase.Axis")
        // An axis without a name or keys, enabled, that moves nothing.
        .Constructor<>()
        // Sets the value and the speed value to 0, and lets go of the axis.
        .Method<&TouchAxis::ResetAxis>("ResetAxis")
        // (input, dragging, keys) Takes the input, kept within -1 and 1, while dragging; otherwise, with keys, -1
        // or 1 while a key of the axis is held, or else 0, which with inertia the value falls back to.
        .Method<&TouchAxis::UpdateAxis>("UpdateAxis", Defaults(true))
        // Brings a value with inertia toward 0 by `gravity` a second while nothing holds it.
        .Method<&TouchAxis::ApplyGravity>("ApplyGravity")
        // Moves or turns `directTransform` along the influenced axis by the speed value, as `actionType` says.
        .Method<&TouchAxis::DoDirectAction>("DoDirectAction")
        // The local angle of `directTransform` about the influenced axis, in degrees; 0 without one.
        .Method<&TouchAxis::GetAngle>("GetAngle")
        // Keeps the angle that `GetAngle` gives now as `startAngle`.
        .Method<&TouchAxis::InitAxis>("InitAxis")
        // The value, from -1 to 1.
        .Getter<&TouchAxis::Value>("axisValue")
        // The value times `speed` and the frame time of the last update.
        .Getter<&TouchAxis::SpeedValue>("axisSpeedValue")
        // The angle kept by `InitAxis`, in degrees; 0 before.
        .Getter<&TouchAxis::StartAngle>("startAngle")
        // What the axis is called: "Horizontal" and "Vertical" for those of a control.
        .Field<&TouchAxis::name>("name")
        // The key that gives 1 when keys stand in for a drag.
        .Field<&TouchAxis::positivekey>("positivekey")
        // The key that gives -1 when keys stand in for a drag.
        .Field<&TouchAxis::negativeKey>("negativeKey")
        // Whether the axis takes input, from a drag or its keys.
        .Field<&TouchAxis::enable>("enable")
        // Whether the value is the input turned the other way.
        .Field<&TouchAxis::invertedAxis>("invertedAxis")
        // How far from 0 the value must come for the direction states, from 0 to 1.
        .Field<&TouchAxis::axisThreshold>("axisThreshold")
        // Whether the value falls back to 0 at `gravity` a second once the input stops, rather than at once.
        .Field<&TouchAxis::isEnableInertia>("isEnableInertia")
        // How much a value with inertia falls back toward 0 in a second.
        .Field<&TouchAxis::gravity>("gravity")
        // The factor of the speed value: units or degrees a second at full value.
        .Field<&TouchAxis::speed>("speed")
        // Whether the direct action runs as the direction is first reached, or for as long as it is held.
        .Field<&TouchAxis::actionOn>("actionOn")
        // What the direct action does to `directTransform`: nothing, turn it, or move it, in the world or its own
        // frame.
        .Field<&TouchAxis::actionType>("actionType")
        // The axis of `directTransform` that the direct action moves along or turns about.
        .Field<&TouchAxis::axisInfluenced>("axisInfluenced")
        // The target of the direct action; nil for none.
        .Field<&TouchAxis::directTransform>("directTransform")
        // The direction state that a skill stick keeps: a down state for the frame in which the threshold is
        // crossed, then a press state while the value holds.
        .Field<&TouchAxis::axisState>("axisState");
    globals.Enum<TouchAxis::AxisState>("TouchBase.Axis.AxisState");
    globals.Enum<TouchAxis::ActionOn>("TouchBase.Axis.ActionOn");
    globals.Enum<TouchAxis::DirectAction>("TouchBase.Axis.DirectAction");
    globals.Enum<TouchAxis::AxisInfluenced>("TouchBase.Axis.AxisInfluenced");
}

}  // namespace

void BindTouchControls(Module& globals) {
    // A touch control adds a canvas group to its object when there is none, and updates its state each frame while
    // it is activated.
    globals
        .Class<TouchBase, UIComponent>("TouchBase")
        // Shows or hides its images as `isVisible` says, and does what `SetActivated` does.
        .Method<&TouchBase::SetVisible>("SetVisible")
        // Makes its canvas group block pointers exactly while `isActivated` is set.
        .Method<&TouchBase::SetActivated>("SetActivated")
        // (pixel) The topmost UI object under a screen pixel, or nil.
        .Method<&TouchBase::GetFirstUIElement>("GetFirstUIElement")
        // The root canvas above it; nil without one.
        .Getter<&TouchBase::RootCanvas>("cachedRootCanvas")
        // Whether its images show; `SetVisible` applies it.
        .Field<&TouchBase::isVisible>("isVisible")
        // Whether it updates its state each frame and blocks pointers; `SetActivated` applies the latter.
        .Field<&TouchBase::isActivated>("isActivated")
        // Whether the axes' keys stand in for a drag.
        .Field<&TouchBase::enableKeySimulation>("enableKeySimulation")
        // Whether a finger drags it now.
        .Field<&TouchBase::isOnDrag>("isOnDrag")
        // The horizontal axis; setting nil is an error.
        .Property<[](const TouchBase& control) { return control.axisX; }, &SetAxis<&TouchBase::axisX>>("axisX")
        // The vertical axis; setting nil is an error.
        .Property<[](const TouchBase& control) { return control.axisY; }, &SetAxis<&TouchBase::axisY>>("axisY");
    BindAxis(globals);

    // An on-screen button that tells when it goes down, each frame while it is held, and when it goes up.
    globals
        .Class<TouchButton, TouchBase>("TouchButton")
        // (pointer) Presses it and raises `onDown`, unless it is not activated; the pointer may be nil.
        .Method<&PointerOrNil<&TouchButton::OnPointerDown>>("OnPointerDown")
        // (pointer) Lets go of it and raises `onUp`, if it was pressed; the pointer may be nil.
        .Method<&PointerOrNil<&TouchButton::OnPointerUp>>("OnPointerUp")
        // Whether it is held down; a disabled button is not.
        .Getter<&TouchButton::IsPressed>("IsPressed")
        // Raised as it goes down.
        .Field<&TouchButton::onDown>("onDown")
        // Raised each frame while it is held and activated.
        .Field<&TouchButton::onPressed>("onPressed")
        // Raised as it goes up.
        .Field<&TouchButton::onUp>("onUp");
    BindEngineEvent<TouchButton::OnButtonHandler>(globals, "TouchButton.OnButtonHandler");

    // A plain on-screen stick: its thumb follows the finger within half the control's width, and its axes give the
    // thumb's offset over that radius.
    globals
        .Class<TouchJoystick, TouchBase>("TouchJoystick")
        // (pointer) Raises `onTouchStart`; the pointer may be nil.
        .Method<&PointerOrNil<&TouchJoystick::OnPointerDown>>("OnPointerDown")
        // (pointer) Ends the drag, puts the thumb back in the middle and raises `onTouchUp`; the pointer may be
        // nil.
        .Method<&PointerOrNil<&TouchJoystick::OnPointerUp>>("OnPointerUp")
        // (pointer) Moves the thumb by how far the pointer went from where it pressed, within the radius, and not
        // along an axis that is off.
        .Method<&TouchJoystick::OnDrag>("OnDrag")
        // Half the control's width, in the units of the canvas.
        .Method<&TouchJoystick::GetRadius>("GetRadius")
        // The thumb's offset from the middle, in the units of the canvas.
        .Getter<&TouchJoystick::ThumbPosition>("thumbPosition")
        // The part that follows the finger; nil for none shown.
        .Field<&TouchJoystick::thumb>("thumb")
        // Raised in the frame in which the axes leave 0.
        .Field<&TouchJoystick::onMoveStart>("onMoveStart")
        // Raised with the axis values, each frame while they are not both 0.
        .Field<&TouchJoystick::onMove>("onMove")
        // Raised in the frame in which the axes come back to 0.
        .Field<&TouchJoystick::onMoveEnd>("onMoveEnd")
        // Raised as a finger presses it.
        .Field<&TouchJoystick::onTouchStart>("onTouchStart")
        // Raised as the finger lets go.
        .Field<&TouchJoystick::onTouchUp>("onTouchUp");
    BindEngineEvent<TouchJoystick::OnMoveStartHandler>(globals, "TouchJoystick.OnMoveStartHandler");
    BindEngineEvent<TouchJoystick::OnMoveHandler>(globals, "TouchJoystick.OnMoveHandler");
    BindEngineEvent<TouchJoystick::OnMoveEndHandler>(globals, "TouchJoystick.OnMoveEndHandler");
    BindEngineEvent<TouchJoystick::OnTouchStartHandler>(globals, "TouchJoystick.OnTouchStartHandler");
    BindEngineEvent<TouchJoystick::OnTouchUpHandler>(globals, "TouchJoystick.OnTouchUpHandler");
}

}  // namespace gamehost
