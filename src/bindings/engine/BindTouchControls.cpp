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
    globals.Class<TouchAxis>("TouchBase.Axis")
        .Constructor<>()
        .Method<&TouchAxis::ResetAxis>("ResetAxis")
        .Method<&TouchAxis::UpdateAxis>("UpdateAxis", Defaults(true))
        .Method<&TouchAxis::ApplyGravity>("ApplyGravity")
        .Method<&TouchAxis::DoDirectAction>("DoDirectAction")
        .Method<&TouchAxis::GetAngle>("GetAngle")
        .Method<&TouchAxis::InitAxis>("InitAxis")
        .Getter<&TouchAxis::Value>("axisValue")
        .Getter<&TouchAxis::SpeedValue>("axisSpeedValue")
        .Getter<&TouchAxis::StartAngle>("startAngle")
        .Field<&TouchAxis::name>("name")
        .Field<&TouchAxis::positivekey>("positivekey")
        .Field<&TouchAxis::negativeKey>("negativeKey")
        .Field<&TouchAxis::enable>("enable")
        .Field<&TouchAxis::invertedAxis>("invertedAxis")
        .Field<&TouchAxis::axisThreshold>("axisThreshold")
        .Field<&TouchAxis::isEnableInertia>("isEnableInertia")
        .Field<&TouchAxis::gravity>("gravity")
        .Field<&TouchAxis::speed>("speed")
        .Field<&TouchAxis::actionOn>("actionOn")
        .Field<&TouchAxis::actionType>("actionType")
        .Field<&TouchAxis::axisInfluenced>("axisInfluenced")
        .Field<&TouchAxis::directTransform>("directTransform")
        .Field<&TouchAxis::axisState>("axisState");
    globals.Enum<TouchAxis::AxisState>("TouchBase.Axis.AxisState");
    globals.Enum<TouchAxis::ActionOn>("TouchBase.Axis.ActionOn");
    globals.Enum<TouchAxis::DirectAction>("TouchBase.Axis.DirectAction");
    globals.Enum<TouchAxis::AxisInfluenced>("TouchBase.Axis.AxisInfluenced");
}

}  // namespace

void BindTouchControls(Module& globals) {
    globals.Class<TouchBase, UIComponent>("TouchBase")
        .Method<&TouchBase::SetVisible>("SetVisible")
        .Method<&TouchBase::SetActivated>("SetActivated")
        .Method<&TouchBase::GetFirstUIElement>("GetFirstUIElement")
        .Getter<&TouchBase::RootCanvas>("cachedRootCanvas")
        .Field<&TouchBase::isVisible>("isVisible")
        .Field<&TouchBase::isActivated>("isActivated")
        .Field<&TouchBase::enableKeySimulation>("enableKeySimulation")
        .Field<&TouchBase::isOnDrag>("isOnDrag")
        .Property<[](const TouchBase& control) { return control.axisX; }, &SetAxis<&TouchBase::axisX>>("axisX")
        .Property<[](const TouchBase& control) { return control.axisY; }, &SetAxis<&TouchBase::axisY>>("axisY");
    BindAxis(globals);

    globals.Class<TouchButton, TouchBase>("TouchButton")
        .Method<&PointerOrNil<&TouchButton::OnPointerDown>>("OnPointerDown")
        .Method<&PointerOrNil<&TouchButton::OnPointerUp>>("OnPointerUp")
        .Getter<&TouchButton::IsPressed>("IsPressed")
        .Field<&TouchButton::onDown>("onDown")
        .Field<&TouchButton::onPressed>("onPressed")
        .Field<&TouchButton::onUp>("onUp");
    BindEngineEvent<TouchButton::OnButtonHandler>(globals, "TouchButton.OnButtonHandler");

    globals.Class<TouchJoystick, TouchBase>("TouchJoystick")
        .Method<&PointerOrNil<&TouchJoystick::OnPointerDown>>("OnPointerDown")
        .Method<&PointerOrNil<&TouchJoystick::OnPointerUp>>("OnPointerUp")
        .Method<&TouchJoystick::OnDrag>("OnDrag")
        .Method<&TouchJoystick::GetRadius>("GetRadius")
        .Getter<&TouchJoystick::ThumbPosition>("thumbPosition")
        .Field<&TouchJoystick::thumb>("thumb")
        .Field<&TouchJoystick::onMoveStart>("onMoveStart")
        .Field<&TouchJoystick::onMove>("onMove")
        .Field<&TouchJoystick::onMoveEnd>("onMoveEnd")
        .Field<&TouchJoystick::onTouchStart>("onTouchStart")
        .Field<&TouchJoystick::onTouchUp>("onTouchUp");
    BindEngineEvent<TouchJoystick::OnMoveStartHandler>(globals, "TouchJoystick.OnMoveStartHandler");
    BindEngineEvent<TouchJoystick::OnMoveHandler>(globals, "TouchJoystick.OnMoveHandler");
    BindEngineEvent<TouchJoystick::OnMoveEndHandler>(globals, "TouchJoystick.OnMoveEndHandler");
    BindEngineEvent<TouchJoystick::OnTouchStartHandler>(globals, "TouchJoystick.OnTouchStartHandler");
    BindEngineEvent<TouchJoystick::OnTouchUpHandler>(globals, "TouchJoystick.OnTouchUpHandler");
}

}  // namespace gamehost
