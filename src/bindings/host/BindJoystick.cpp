#include "bindings/engine/BindEngineEvent.h"
#include "bindings/engine/BindPointerHandler.h"
#include "host/ui/joystick/SkillJoystick.h"

namespace gamehost {

void BindJoystick(Module& globals) {
    globals
        .Class<SkillJoystick, TouchBase>("SkillJoystick")
        // (pointer) A dynamic stick that is hidden and active takes a finger that is down and not yet dragging.
        .Method<&SkillJoystick::OnPointerEnter>("OnPointerEnter")
        // (pointer) Raises `onTouchStart`; with `isNoOffsetThumb`, the thumb goes to the finger at once.
        .Method<&SkillJoystick::OnPointerDown>("OnPointerDown")
        // (pointer) Does nothing; the pointer may be nil.
        .Method<&PointerOrNil<&SkillJoystick::OnBeginDrag>>("OnBeginDrag")
        // (pointer) Moves the thumb with the finger, within the radius and along the axes that are enabled.
        .Method<&SkillJoystick::OnDrag>("OnDrag")
        // (pointer) Lets the stick go: without inertia the axes go back to 0 and `onMoveEnd` is raised; a dynamic
        // stick hides; then `onTouchUp` is raised. The pointer may be nil.
        .Method<&PointerOrNil<&SkillJoystick::OnPointerUp>>("OnPointerUp")
        // Whether the thumb stays where it is let go, and the next drag goes on from there; false by default.
        .Field<&SkillJoystick::isNoReturnThumb>("IsNoReturnThumb")
        // Whether the thumb goes to the finger itself, not by how far the finger moved; false by default.
        .Field<&SkillJoystick::isNoOffsetThumb>("IsNoOffsetThumb")
        // As `IsNoOffsetThumb`.
        .Field<&SkillJoystick::isNoOffsetThumb>("isNoOffsetThumb")
        // Whether a dynamic stick may appear over a touch pad; false by default.
        .Field<&SkillJoystick::allowJoystickOverTouchPad>("allowJoystickOverTouchPad")
        // Where a touch shows a dynamic stick; the full screen by default.
        .Field<&SkillJoystick::joystickArea>("joystickArea")
        // Whether the stick stays where it was put or appears at a touch; static by default.
        .Field<&SkillJoystick::joystickType>("joystickType")
        // Whether the radius is half the width or half the height of the control; the width by default.
        .Field<&SkillJoystick::radiusBase>("radiusBase")
        // The rectangle that follows the finger; nil for none.
        .Field<&SkillJoystick::thumb>("thumb")
        // The area of a dynamic stick when `joystickArea` is `UserDefined`.
        .Field<&SkillJoystick::userArea>("userArea")
        // Raised when the axes leave (0, 0).
        .Field<&SkillJoystick::onMoveStart>("onMoveStart")
        // Raised each frame with the axis values while they are not both 0.
        .Field<&SkillJoystick::onMove>("onMove")
        // Raised each frame with the axis speed values while the axis values are not both 0.
        .Field<&SkillJoystick::onMoveSpeed>("onMoveSpeed")
        // Raised when the axes come back to (0, 0), or the stick is let go without inertia.
        .Field<&SkillJoystick::onMoveEnd>("onMoveEnd")
        // Raised when a finger presses the stick.
        .Field<&SkillJoystick::onTouchStart>("onTouchStart")
        // Raised when the finger lets the stick go.
        .Field<&SkillJoystick::onTouchUp>("onTouchUp")
        // Raised in the frame in which the vertical axis crosses its threshold upwards.
        .Field<&SkillJoystick::OnDownUp>("OnDownUp")
        // Raised in the frame in which the vertical axis crosses its threshold downwards.
        .Field<&SkillJoystick::OnDownDown>("OnDownDown")
        // Raised in the frame in which the horizontal axis crosses its threshold to the left.
        .Field<&SkillJoystick::OnDownLeft>("OnDownLeft")
        // Raised in the frame in which the horizontal axis crosses its threshold to the right.
        .Field<&SkillJoystick::OnDownRight>("OnDownRight")
        // Raised each later frame while the vertical axis stays upwards.
        .Field<&SkillJoystick::OnPressUp>("OnPressUp")
        // Raised each later frame while the vertical axis stays downwards.
        .Field<&SkillJoystick::OnPressDown>("OnPressDown")
        // Raised each later frame while the horizontal axis stays to the left.
        .Field<&SkillJoystick::OnPressLeft>("OnPressLeft")
        // Raised each later frame while the horizontal axis stays to the right.
        .Field<&SkillJoystick::OnPressRight>("OnPressRight");
    globals.Enum<SkillJoystick::JoystickType>("SkillJoystick.JoystickType");
    globals.Enum<SkillJoystick::RadiusBase>("SkillJoystick.RadiusBase");
    globals.Enum<SkillJoystick::JoystickArea>("SkillJoystick.JoystickArea");
    BindEngineEvent<SkillJoystick::OnMoveHandler>(globals, "SkillJoystick.OnMoveHandler");
    BindEngineEvent<SkillJoystick::OnTouchStartHandler>(globals, "SkillJoystick.OnTouchStartHandler");
    BindEngineEvent<SkillJoystick::OnTouchUpHandler>(globals, "SkillJoystick.OnTouchUpHandler");
    BindEngineEvent<SkillJoystick::OnMoveStartHandler>(globals, "SkillJoystick.OnMoveStartHandler");
    BindEngineEvent<SkillJoystick::OnMoveEndHandler>(globals, "SkillJoystick.OnMoveEndHandler");
}

}  // namespace gamehost
