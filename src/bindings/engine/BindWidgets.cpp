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
        // A record with every state white, for colours, or without a sprite, for sprites.
        .template Constructor<>()
        // Shown while it takes input and is neither pressed, hovered nor selected.
        .template Field<&Values::Normal>("Normal")
        // Shown while a pointer is over it and not pressing it.
        .template Field<&Values::Highlighted>("Highlighted")
        // Shown while it is pressed.
        .template Field<&Values::Pressed>("Pressed")
        // Shown while it is selected and neither pressed nor hovered.
        .template Field<&Values::Selected>("Selected")
        // Shown while it takes no input, whatever else holds.
        .template Field<&Values::Disabled>("Disabled");
}

void BindButtons(const Module& ui) {
    BindStateValues<StateColors>(ui, "StateColors");
    BindStateValues<StateSprites>(ui, "StateSprites");
    ui.Enum<Transition>("Transition");
    ui.Class<Selectable, UIComponent>("Selectable")
        // Makes its object the selected one of the event system, which tells the one selected before.
        .Method<&Selectable::Select>("Select")
        // Whether it takes input now: active and enabled, its own `Interactable` on, and no canvas group above it
        // that forbids it.
        .Method<&Selectable::IsInteractable>("IsInteractable")
        // Its own switch for taking input; a canvas group above it may still disable it.
        .Property<&Selectable::Interactable, &Selectable::SetInteractable>("Interactable")
        // The graphic that shows its state, by default the one on its own object; nil shows nothing. Writing it
        // leaves the old graphic as it would be without the widget.
        .Property<&Selectable::TargetGraphic, &Selectable::SetTargetGraphic>("TargetGraphic")
        // How the target shows the state: not at all, tinted by `Colors` (the default), or as an image by
        // `Sprites`.
        .Property<&Selectable::GetTransition, &Selectable::SetTransition>("Transition")
        // The tint of each state, read as a copy; write the record back to change it.
        .Property<&Selectable::Colors, &Selectable::SetColors>("Colors")
        // The sprite of each state, read as a copy; a state without one shows the image's own sprite.
        .Property<&Selectable::Sprites, &Selectable::SetSprites>("Sprites")
        // The seconds that a tint takes to reach a new state's colour, whatever the time scale; 0.1 by default.
        .Field<&Selectable::FadeDuration>("FadeDuration");

    ui.Class<Button, Selectable>("Button")
        // Raises `OnClick` as a click would; nothing happens while it takes no input.
        .Method<&Button::Click>("Click")
        // Raised at each click while it takes input.
        .Getter<&Button::OnClick>("OnClick");

    ui.Class<ToggleGroup, Behaviour>("ToggleGroup")
        // The running toggle of the group that is on; nil when all are off.
        .Getter<&ToggleGroup::ActiveToggle>("ActiveToggle")
        // Whether a click may switch off the toggle that is on, leaving all off; false by default.
        .Field<&ToggleGroup::AllowSwitchOff>("AllowSwitchOff");
    ui.Class<Toggle, Selectable>("Toggle")
        // (on) Switches it, and its group's others off, without raising `OnValueChanged` for any of them.
        .Method<&Toggle::SetOnWithoutNotify>("SetOnWithoutNotify")
        // Raised with the new state at each change, from a click or a script, also when its group switches it off.
        .Getter<&Toggle::OnValueChanged>("OnValueChanged")
        // Whether it is on; switching it on switches the others of its group off.
        .Property<&Toggle::IsOn, &Toggle::SetOn>("IsOn")
        // The graphic that shows while it is on, fading in and out; nil for none.
        .Property<&Toggle::Checkmark, &Toggle::SetCheckmark>("Checkmark")
        // The group in which at most one toggle is on; nil for none.
        .Property<&Toggle::Group, &Toggle::SetGroup>("Group");
}

void BindTracks(const Module& ui) {
    ui.Enum<TrackDirection>("TrackDirection");
    ui.Class<Track, Selectable>("Track")
        // Raised with the new value at each change, from a drag or a script.
        .Getter<&Track::OnValueChanged>("OnValueChanged")
        // The way in which the value rises along the track; `LeftToRight` by default.
        .Property<&Track::Direction, &Track::SetDirection>("Direction")
        // The handle that is dragged along the rectangle of its parent, whose anchors the widget sets; nil for
        // none.
        .Property<&Track::HandleRect, &Track::SetHandleRect>("HandleRect");

    ui.Class<Slider, Track>("Slider")
        // (value) Sets the value, kept within the limits, without raising `OnValueChanged`.
        .Method<&Slider::SetValueWithoutNotify>("SetValueWithoutNotify")
        // The value, kept within the limits and rounded when `WholeNumbers` asks for it; writing another raises
        // `OnValueChanged`.
        .Property<&Slider::Value, &Slider::SetValue>("Value")
        // The value as a fraction from 0 at `MinValue` to 1 at `MaxValue`; written, it is kept within 0 and 1.
        .Property<&Slider::NormalizedValue, &Slider::SetNormalizedValue>("NormalizedValue")
        // The lower limit; 0 by default.
        .Property<&Slider::MinValue, &Slider::SetMinValue>("MinValue")
        // The upper limit; 1 by default.
        .Property<&Slider::MaxValue, &Slider::SetMaxValue>("MaxValue")
        // Whether the value is rounded to a whole number.
        .Property<&Slider::WholeNumbers, &Slider::SetWholeNumbers>("WholeNumbers")
        // The part anchored from the start of the track to the value or, when it carries a filled image, filled
        // that far; nil for none.
        .Property<&Slider::FillRect, &Slider::SetFillRect>("FillRect");

    ui.Class<Scrollbar, Track>("Scrollbar")
        // (value) Moves the handle to that place without raising `OnValueChanged`.
        .Method<&Scrollbar::SetValueWithoutNotify>("SetValueWithoutNotify")
        // The place that the handle stands for, from 0 to 1; writing another raises `OnValueChanged`.
        .Property<&Scrollbar::Value, &Scrollbar::SetValue>("Value")
        // The share of the track that the handle covers, from 0 to 1; a scroll view sets it to the share of its
        // content in view.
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
        // Stops the content gliding on after a drag.
        .Method<&ScrollRect::StopMovement>("StopMovement")
        // (pointer) Begins a drag of the content by that pointer, as the event system does, for a handler that
        // passes its drags on.
        .Method<&ScrollRect::OnBeginDrag>("OnBeginDrag")
        // (pointer) Moves the content with the pointer that began the drag, stretching past the ends when elastic.
        .Method<&ScrollRect::OnDrag>("OnDrag")
        // (pointer) Ends the drag of that pointer, leaving the content to glide and spring back.
        .Method<&ScrollRect::OnEndDrag>("OnEndDrag")
        // (pointer) Moves the content by the pointer's wheel notches times `ScrollSensitivity`, within the ends
        // unless unrestricted, and stops it gliding.
        .Method<&ScrollRect::OnScroll>("OnScroll")
        // Whether a pointer is dragging the content.
        .Getter<&ScrollRect::IsDragging>("IsDragging")
        // Raised with `NormalizedPosition` in the late frame step after the content moved, or it or the viewport
        // changed size.
        .Getter<&ScrollRect::OnValueChanged>("OnValueChanged")
        // Where the content stands: (0, 0) with its bottom left in view and (1, 1) with its top right, and content
        // that fits at its top left. Writing it lays out what is pending, moves the content and stops it gliding.
        .Property<&ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition>("NormalizedPosition")
        // The across part of `NormalizedPosition`, from 0 at the left; writing it stops the movement across.
        .Property<&PositionAlong<kAxisX>, &ScrollAlong<kAxisX>>("HorizontalNormalizedPosition")
        // The upward part of `NormalizedPosition`, from 0 at the bottom; writing it stops the movement up and
        // down.
        .Property<&PositionAlong<kAxisY>, &ScrollAlong<kAxisY>>("VerticalNormalizedPosition")
        // The rectangle that is moved behind the viewport; nil scrolls nothing.
        .Field<&ScrollRect::Content>("Content")
        // The rectangle through which the content shows; nil for its own.
        .Field<&ScrollRect::Viewport>("Viewport")
        // Whether the content moves across; true by default.
        .Field<&ScrollRect::Horizontal>("Horizontal")
        // Whether the content moves up and down; true by default.
        .Field<&ScrollRect::Vertical>("Vertical")
        // What happens at the ends of the content: it springs back (`Elastic`, the default), stops, or goes on.
        .Field<&ScrollRect::Movement>("Movement")
        // Roughly the seconds that elastic content takes to spring back; 0.1 by default.
        .Field<&ScrollRect::Elasticity>("Elasticity")
        // Whether the content glides on after a drag; true by default.
        .Field<&ScrollRect::Inertia>("Inertia")
        // The share of the gliding speed that is left after a second, from 0 to 1; 0.135 by default.
        .Field<&ScrollRect::DecelerationRate>("DecelerationRate")
        // The units that a notch of the wheel moves the content; 60 by default.
        .Field<&ScrollRect::ScrollSensitivity>("ScrollSensitivity")
        // How far elastic content follows a drag past its ends, 0 not at all; 1 by default.
        .Field<&ScrollRect::RubberScale>("RubberScale")
        // The bar that shows and sets the place across; nil for none.
        .Field<&ScrollRect::HorizontalScrollbar>("HorizontalScrollbar")
        // The bar that shows and sets the place up and down; nil for none.
        .Field<&ScrollRect::VerticalScrollbar>("VerticalScrollbar")
        // Whether a bar is deactivated while the content fits along it, whatever its visibility says.
        .Field<&ScrollRect::AutoHideScrollbars>("AutoHideScrollbars")
        // When the bar across shows: always (the default), while the content does not fit, or that and the
        // viewport takes its room while it hides.
        .Field<&ScrollRect::HorizontalScrollbarVisibility>("HorizontalScrollbarVisibility")
        // When the bar up and down shows, as `HorizontalScrollbarVisibility` says for the other.
        .Field<&ScrollRect::VerticalScrollbarVisibility>("VerticalScrollbarVisibility")
        // The units between the viewport and a bar across that expands it; 0 by default.
        .Field<&ScrollRect::HorizontalScrollbarSpacing>("HorizontalScrollbarSpacing")
        // The units between the viewport and a bar up and down that expands it; 0 by default.
        .Field<&ScrollRect::VerticalScrollbarSpacing>("VerticalScrollbarSpacing")
        // The speed at which the content glides, in units a second.
        .Field<&ScrollRect::Velocity>("Velocity");
}

void BindDropdown(const Module& ui) {
    ui.Class<Dropdown, Selectable>("Dropdown")
        // (text, image) Adds an option at the end, with a picture or none.
        .Method<&Dropdown::AddOption>("AddOption", Defaults(nullptr))
        // Takes out every option; the caption then shows nothing.
        .Method<[](Dropdown& self) { self.SetOptions({}); }>("ClearOptions")
        // (index) Chooses the option at that index from 0, kept within the options, without raising
        // `OnValueChanged`.
        .Method<&Dropdown::SetValueWithoutNotify>("SetValueWithoutNotify")
        // Shows the list of the options over everything else, as a click does; nothing happens while it takes no
        // input or lies on no canvas.
        .Method<&Dropdown::Open>("Open")
        // Takes the list away, if it shows, without choosing.
        .Method<&Dropdown::Close>("Close")
        // Whether the list shows.
        .Getter<&Dropdown::IsOpen>("IsOpen")
        // Raised with the index of the new choice at each change, from the list or a script.
        .Getter<&Dropdown::OnValueChanged>("OnValueChanged")
        // The options in order, read as a copy; write the whole list to change it.
        .Property<&Dropdown::Options, &Dropdown::SetOptions>("Options")
        // The index of the chosen option from 0, also 0 without options; writing another raises `OnValueChanged`.
        .Property<&Dropdown::Value, &Dropdown::SetValue>("Value")
        // The label that shows the chosen option's text; nil for none.
        .Property<&Dropdown::CaptionText, &Dropdown::SetCaptionText>("CaptionText")
        // The image that shows the chosen option's picture; nil for none.
        .Property<&Dropdown::CaptionImage, &Dropdown::SetCaptionImage>("CaptionImage")
        // An inactive child with one toggle below it, copied for each option of the list; nil for a plain white
        // list.
        .Field<&Dropdown::Template>("Template");
    ui.Struct<Dropdown::Option>("Dropdown.Option")
        // (text, image) An option of that text, with a picture or none.
        .Constructor<std::string, Handle<Sprite>>(Defaults(nullptr))
        // What the option says.
        .Field<&Dropdown::Option::Text>("Text")
        // Its picture; nil for none.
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
