#include "bindings/engine/BindEngineEvent.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

namespace gamehost {
namespace {

template <class Values>
void BindStateValues(const Module& ui, std::string_view name) {
    ui.Struct<Values>(name)
        .template Constructor<>()
        .template Field<&Values::Normal>("Normal")
        .template Field<&Values::Highlighted>("Highlighted")
        .template Field<&Values::Pressed>("Pressed")
        .template Field<&Values::Selected>("Selected")
        .template Field<&Values::Disabled>("Disabled");
}

void BindButtons(const Module& ui) {
    BindStateValues<StateColors>(ui, "StateColors");
    BindStateValues<StateSprites>(ui, "StateSprites");
    ui.Enum<Transition>("Transition");
    ui.Class<Selectable, UIComponent>("Selectable")
        .Method<&Selectable::Select>("Select")
        .Method<&Selectable::IsInteractable>("IsInteractable")
        .Property<&Selectable::Interactable, &Selectable::SetInteractable>("Interactable")
        .Property<&Selectable::TargetGraphic, &Selectable::SetTargetGraphic>("TargetGraphic")
        .Property<&Selectable::GetTransition, &Selectable::SetTransition>("Transition")
        .Property<&Selectable::Colors, &Selectable::SetColors>("Colors")
        .Property<&Selectable::Sprites, &Selectable::SetSprites>("Sprites")
        .Field<&Selectable::FadeDuration>("FadeDuration");

    ui.Class<Button, Selectable>("Button").Method<&Button::Click>("Click").Getter<&Button::OnClick>("OnClick");

    ui.Class<ToggleGroup, Behaviour>("ToggleGroup")
        .Getter<&ToggleGroup::ActiveToggle>("ActiveToggle")
        .Field<&ToggleGroup::AllowSwitchOff>("AllowSwitchOff");
    ui.Class<Toggle, Selectable>("Toggle")
        .Method<&Toggle::SetOnWithoutNotify>("SetOnWithoutNotify")
        .Getter<&Toggle::OnValueChanged>("OnValueChanged")
        .Property<&Toggle::IsOn, &Toggle::SetOn>("IsOn")
        .Property<&Toggle::Checkmark, &Toggle::SetCheckmark>("Checkmark")
        .Property<&Toggle::Group, &Toggle::SetGroup>("Group");
}

void BindTracks(const Module& ui) {
    ui.Enum<TrackDirection>("TrackDirection");
    ui.Class<Track, Selectable>("Track")
        .Getter<&Track::OnValueChanged>("OnValueChanged")
        .Property<&Track::Direction, &Track::SetDirection>("Direction")
        .Property<&Track::HandleRect, &Track::SetHandleRect>("HandleRect");

    ui.Class<Slider, Track>("Slider")
        .Method<&Slider::SetValueWithoutNotify>("SetValueWithoutNotify")
        .Property<&Slider::Value, &Slider::SetValue>("Value")
        .Property<&Slider::NormalizedValue, &Slider::SetNormalizedValue>("NormalizedValue")
        .Property<&Slider::MinValue, &Slider::SetMinValue>("MinValue")
        .Property<&Slider::MaxValue, &Slider::SetMaxValue>("MaxValue")
        .Property<&Slider::WholeNumbers, &Slider::SetWholeNumbers>("WholeNumbers")
        .Property<&Slider::FillRect, &Slider::SetFillRect>("FillRect");

    ui.Class<Scrollbar, Track>("Scrollbar")
        .Method<&Scrollbar::SetValueWithoutNotify>("SetValueWithoutNotify")
        .Property<&Scrollbar::Value, &Scrollbar::SetValue>("Value")
        .Property<&Scrollbar::Size, &Scrollbar::SetSize>("Size");
}

template <Axis Along>
float PositionAlong(const ScrollRect& view) {
    return view.NormalizedPosition()[Along];
}

template <Axis Along>
void ScrollAlong(ScrollRect& view, float normalized) {
    view.ScrollTo(Along, normalized);
}

void BindScrollRect(const Module& ui) {
    ui.Enum<MovementType>("MovementType");
    ui.Enum<ScrollbarVisibility>("ScrollbarVisibility");
    ui.Class<ScrollRect, UIComponent>("ScrollRect")
        .Method<&ScrollRect::StopMovement>("StopMovement")
        .Method<&ScrollRect::OnBeginDrag>("OnBeginDrag")
        .Method<&ScrollRect::OnDrag>("OnDrag")
        .Method<&ScrollRect::OnEndDrag>("OnEndDrag")
        .Method<&ScrollRect::OnScroll>("OnScroll")
        .Getter<&ScrollRect::IsDragging>("IsDragging")
        .Getter<&ScrollRect::OnValueChanged>("OnValueChanged")
        .Property<&ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition>("NormalizedPosition")
        .Property<&PositionAlong<kAxisX>, &ScrollAlong<kAxisX>>("HorizontalNormalizedPosition")
        .Property<&PositionAlong<kAxisY>, &ScrollAlong<kAxisY>>("VerticalNormalizedPosition")
        .Field<&ScrollRect::Content>("Content")
        .Field<&ScrollRect::Viewport>("Viewport")
        .Field<&ScrollRect::Horizontal>("Horizontal")
        .Field<&ScrollRect::Vertical>("Vertical")
        .Field<&ScrollRect::Movement>("Movement")
        .Field<&ScrollRect::Elasticity>("Elasticity")
        .Field<&ScrollRect::Inertia>("Inertia")
        .Field<&ScrollRect::DecelerationRate>("DecelerationRate")
        .Field<&ScrollRect::ScrollSensitivity>("ScrollSensitivity")
        .Field<&ScrollRect::RubberScale>("RubberScale")
        .Field<&ScrollRect::HorizontalScrollbar>("HorizontalScrollbar")
        .Field<&ScrollRect::VerticalScrollbar>("VerticalScrollbar")
        .Field<&ScrollRect::AutoHideScrollbars>("AutoHideScrollbars")
        .Field<&ScrollRect::HorizontalScrollbarVisibility>("HorizontalScrollbarVisibility")
        .Field<&ScrollRect::VerticalScrollbarVisibility>("VerticalScrollbarVisibility")
        .Field<&ScrollRect::HorizontalScrollbarSpacing>("HorizontalScrollbarSpacing")
        .Field<&ScrollRect::VerticalScrollbarSpacing>("VerticalScrollbarSpacing")
        .Field<&ScrollRect::Velocity>("Velocity");
}

void BindDropdown(const Module& ui) {
    ui.Class<Dropdown, Selectable>("Dropdown")
        .Method<&Dropdown::AddOption>("AddOption", Defaults(nullptr))
        .Method<[](Dropdown& self) { self.SetOptions({}); }>("ClearOptions")
        .Method<&Dropdown::SetValueWithoutNotify>("SetValueWithoutNotify")
        .Method<&Dropdown::Open>("Open")
        .Method<&Dropdown::Close>("Close")
        .Getter<&Dropdown::IsOpen>("IsOpen")
        .Getter<&Dropdown::OnValueChanged>("OnValueChanged")
        .Property<&Dropdown::Options, &Dropdown::SetOptions>("Options")
        .Property<&Dropdown::Value, &Dropdown::SetValue>("Value")
        .Property<&Dropdown::CaptionText, &Dropdown::SetCaptionText>("CaptionText")
        .Property<&Dropdown::CaptionImage, &Dropdown::SetCaptionImage>("CaptionImage")
        .Field<&Dropdown::Template>("Template");
    ui.Struct<Dropdown::Option>("Dropdown.Option")
        .Constructor<std::string, Handle<Sprite>>(Defaults(nullptr))
        .Field<&Dropdown::Option::Text>("Text")
        .Field<&Dropdown::Option::Image>("Image");
}

}  // namespace

void BindWidgets(Module& globals) {
    const Module ui = globals.Open("Engine.UI");
    BindButtons(ui);
    BindTracks(ui);
    BindScrollRect(ui);
    BindDropdown(ui);
}

}  // namespace gamehost
