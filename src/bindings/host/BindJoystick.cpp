#include "bindings/engine/BindEngineEvent.h"
#include "bindings/engine/BindPointerHandler.h"
#include "host/ui/joystick/SkillJoystick.h"

namespace gamehost {

void BindJoystick(Module& globals) {
    globals.Class<SkillJoystick, TouchBase>("SkillJoystick")
        .Method<&SkillJoystick::OnPointerEnter>("OnPointerEnter")
        .Method<&SkillJoystick::OnPointerDown>("OnPointerDown")
        .Method<&PointerOrNil<&SkillJoystick::OnBeginDrag>>("OnBeginDrag")
        .Method<&SkillJoystick::OnDrag>("OnDrag")
        .Method<&PointerOrNil<&SkillJoystick::OnPointerUp>>("OnPointerUp")
        .Field<&SkillJoystick::isNoReturnThumb>("IsNoReturnThumb")
        .Field<&SkillJoystick::isNoOffsetThumb>("IsNoOffsetThumb")
        .Field<&SkillJoystick::isNoOffsetThumb>("isNoOffsetThumb")
        .Field<&SkillJoystick::allowJoystickOverTouchPad>("allowJoystickOverTouchPad")
        .Field<&SkillJoystick::joystickArea>("joystickArea")
        .Field<&SkillJoystick::joystickType>("joystickType")
        .Field<&SkillJoystick::radiusBase>("radiusBase")
        .Field<&SkillJoystick::thumb>("thumb")
        .Field<&SkillJoystick::userArea>("userArea")
        .Field<&SkillJoystick::onMoveStart>("onMoveStart")
        .Field<&SkillJoystick::onMove>("onMove")
        .Field<&SkillJoystick::onMoveSpeed>("onMoveSpeed")
        .Field<&SkillJoystick::onMoveEnd>("onMoveEnd")
        .Field<&SkillJoystick::onTouchStart>("onTouchStart")
        .Field<&SkillJoystick::onTouchUp>("onTouchUp")
        .Field<&SkillJoystick::OnDownUp>("OnDownUp")
        .Field<&SkillJoystick::OnDownDown>("OnDownDown")
        .Field<&SkillJoystick::OnDownLeft>("OnDownLeft")
        .Field<&SkillJoystick::OnDownRight>("OnDownRight")
        .Field<&SkillJoystick::OnPressUp>("OnPressUp")
        .Field<&SkillJoystick::OnPressDown>("OnPressDown")
        .Field<&SkillJoystick::OnPressLeft>("OnPressLeft")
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
