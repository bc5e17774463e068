#include "bindings/Bindings.h"
#include "engine/input/GuiPass.h"
#include "engine/input/Input.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/render/Window.h"

namespace gamehost {
namespace {

int TouchCount() {
    return static_cast<int>(Input::Touches().size());
}

Touch GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) throw Error("there is no touch {0}", index);
    return Input::Touches()[index];
}

template <KeyEvent::Kind Kind>
void InjectKey(KeyCode key) {
    Input::InjectKeyEvent({Kind, key});
}

void BindKeyboard(const Module& engine) {
    engine.Enum<KeyCode>("KeyCode");
    engine.Enum<KeyEvent::Kind>("KeyEventKind");
    engine
        .Struct<KeyEvent>("KeyEvent")
        // Whether a key went down, went up, or text was typed; a held key repeats its `KeyDown`.
        .Getter<&KeyEvent::kind>("Kind")
        // The key that went down or up; `None` for typed text.
        .Getter<&KeyEvent::key>("Key")
        // What a `Text` event types; empty for the others.
        .Getter<&KeyEvent::text>("Text")
        // Whether shift was held.
        .Getter<[](const KeyEvent& event) { return event.modifiers.shift; }>("Shift")
        // Whether control was held.
        .Getter<[](const KeyEvent& event) { return event.modifiers.control; }>("Control")
        // Whether alt was held.
        .Getter<[](const KeyEvent& event) { return event.modifiers.alt; }>("Alt")
        // Whether command was held.
        .Getter<[](const KeyEvent& event) { return event.modifiers.command; }>("Command");

    // The immediate-mode passes of a frame, after the late frame steps: one for each key event, then one without,
    // in which widgets are laid out.
    engine
        .Library("GuiPass")
        // (description) Whether the current event is the key that a description means: any of the marks "#"
        // (shift), "^" (control), "&" (alt) and "%" (command), then a character or a key's name, as in "^c".
        .Method<&GuiPass::IsKeyDown>("IsKeyDown")
        // Keeps the current event from the handlers that remain in this pass.
        .Method<&GuiPass::UseEvent>("UseEvent")
        // Whether a pass is running now.
        .Getter<&GuiPass::IsRunning>("IsRunning")
        // The key event of this pass; nil outside a pass, in the last pass of a frame, and once it is used.
        .Getter<&GuiPass::CurrentEvent>("CurrentEvent")
        // Called in every pass; a handler that fails is logged, and the others still run.
        .Event<&GuiPass::Handlers>("Handlers");

    engine
        .Struct<TextRange>("TextRange")
        // (start, length) A range of a text, in 16-bit units.
        .Constructor<int, int>()
        // The position where it starts, in 16-bit units from 0.
        .Field<&TextRange::Start>("Start")
        // Its length in 16-bit units; 0 for a caret.
        .Field<&TextRange::Length>("Length");
    // Nothing is drawn for the keyboard, and what is typed arrives as key events; whoever opened it keeps its text
    // and selection up to date.
    engine
        .Class<OnScreenKeyboard>("OnScreenKeyboard")
        // (text) Shows the phone's keyboard for a text, with the caret after it, in place of any other showing.
        .Method<&OnScreenKeyboard::Open>("Open", Defaults(""))
        // Hides the keyboard, if this showing is the current one.
        .Method<&OnScreenKeyboard::Close>("Close")
        // Whether a keyboard shows: one that is open and neither closed nor dropped.
        .Getter<&OnScreenKeyboard::IsVisible>("IsVisible")
        // The pixels that the keyboard covers at the bottom of the screen while it shows, as the device file says;
        // 0 while hidden.
        .Getter<&OnScreenKeyboard::Height>("Height")
        // Whether this showing is the current one.
        .Getter<&OnScreenKeyboard::IsActive>("IsActive")
        // The text being edited.
        .Field<&OnScreenKeyboard::Text>("Text")
        // The selected part of the text; of length 0 for a caret.
        .Field<&OnScreenKeyboard::Selection>("Selection");
}

}  // namespace

void BindInput(Module& globals) {
    const Module engine = globals.Open("Engine");
    BindKeyboard(engine);

    engine.Enum<TouchPhase>("TouchPhase");
    engine
        .Struct<Touch>("Touch")
        // The finger's number, which it keeps while it touches; the mouse is finger 0.
        .Getter<&Touch::FingerId>("FingerId")
        // Whether it began, moved, stood still, ended or was cancelled in this frame.
        .Getter<&Touch::Phase>("Phase")
        // Where it is, in screen pixels from the bottom left.
        .Getter<&Touch::Position>("Position")
        // How far it moved since the previous frame, in screen pixels.
        .Getter<&Touch::DeltaPosition>("DeltaPosition");

    // What the player does, as it stands for this frame. The mouse's left button is finger 0, and the oldest touch
    // is in turn that button. The injections feed the queue that the window feeds, which later frames take up in
    // order; positions that are not finite are an error.
    engine
        .Library("Input")
        // (index) The touch at that place, from 0 for the oldest; an index outside `TouchCount` is an error.
        .Method<&GetTouch>("GetTouch")
        // (button) Whether the button is held: button 0 while the oldest touch is down; the others never.
        .Method<&Input::GetMouseButton>("GetMouseButton")
        // (button) Whether button 0 went down in this frame; the others never.
        .Method<&Input::GetMouseButtonDown>("GetMouseButtonDown")
        // (button) Whether button 0 went up in this frame; the others never.
        .Method<&Input::GetMouseButtonUp>("GetMouseButtonUp")
        // (key) Whether the key is held.
        .Method<&Input::GetKey>("GetKey")
        // (key) Whether the key went down in this frame, not counting repeats.
        .Method<&Input::GetKeyDown>("GetKeyDown")
        // (key) Whether the key went up in this frame.
        .Method<&Input::GetKeyUp>("GetKeyUp")
        // (position, finger) Puts a finger down at a position in screen pixels.
        .Method<&Input::InjectPress>("InjectPress", Defaults(0))
        // (position, finger) Moves a finger that is down; without a press, it moves only the mouse.
        .Method<&Input::InjectMove>("InjectMove", Defaults(0))
        // (position, finger) Lifts a finger at a position.
        .Method<&Input::InjectRelease>("InjectRelease", Defaults(0))
        // (position) Presses finger 0 there and, a frame later, releases it.
        .Method<&Input::InjectTap>("InjectTap")
        // (notches) Turns the wheel by that many notches; y is positive away from the player.
        .Method<&Input::InjectScroll>("InjectScroll")
        // (key) Puts a key down.
        .Method<&InjectKey<KeyEvent::Kind::KeyDown>>("InjectKeyDown")
        // (key) Lets a key go up.
        .Method<&InjectKey<KeyEvent::Kind::KeyUp>>("InjectKeyUp")
        // (description) Puts a key down and up, as "^c", "#tab", "page up" or "[enter]" describes it; a bad
        // description is an error.
        .Method<&Input::InjectKeyStroke>("InjectKeyStroke")
        // (text) Types the text.
        .Method<&Input::InjectText>("InjectText")
        // Cancels the touches and lets go of the keys, as when the focus is lost.
        .Method<&Input::InjectCancel>("InjectCancel")
        // How many touches there are in this frame, those that ended in it among them.
        .Getter<&TouchCount>("TouchCount")
        // Where the oldest touch is, or else where the mouse or a finger was last, in screen pixels.
        .Getter<&Input::MousePosition>("MousePosition")
        // How far the wheel turned in this frame, in notches; y is positive away from the player.
        .Getter<&Input::ScrollDelta>("ScrollDelta")
        // What was typed in this frame.
        .Getter<&Input::TypedText>("TypedText")
        // The text on the clipboard; without a window, one that the program keeps itself.
        .Property<&Window::Clipboard, &Window::SetClipboard>("Clipboard")
        // Whether several fingers may touch at once; while off, a finger that comes down beside another is
        // ignored.
        .Field<&Input::MultiTouchEnabled>("MultiTouchEnabled");
}

}  // namespace gamehost
