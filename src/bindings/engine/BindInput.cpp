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
    engine.Struct<KeyEvent>("KeyEvent")
        .Getter<&KeyEvent::kind>("Kind")
        .Getter<&KeyEvent::key>("Key")
        .Getter<&KeyEvent::text>("Text")
        .Getter<[](const KeyEvent& event) { return event.modifiers.shift; }>("Shift")
        .Getter<[](const KeyEvent& event) { return event.modifiers.control; }>("Control")
        .Getter<[](const KeyEvent& event) { return event.modifiers.alt; }>("Alt")
        .Getter<[](const KeyEvent& event) { return event.modifiers.command; }>("Command");

    engine.Library("GuiPass")
        .Method<&GuiPass::IsKeyDown>("IsKeyDown")
        .Method<&GuiPass::UseEvent>("UseEvent")
        .Getter<&GuiPass::IsRunning>("IsRunning")
        .Getter<&GuiPass::CurrentEvent>("CurrentEvent")
        .Event<&GuiPass::Handlers>("Handlers");

    engine.Struct<TextRange>("TextRange")
        .Constructor<int, int>()
        .Field<&TextRange::Start>("Start")
        .Field<&TextRange::Length>("Length");
    engine.Class<OnScreenKeyboard>("OnScreenKeyboard")
        .Method<&OnScreenKeyboard::Open>("Open", Defaults(""))
        .Method<&OnScreenKeyboard::Close>("Close")
        .Getter<&OnScreenKeyboard::IsVisible>("IsVisible")
        .Getter<&OnScreenKeyboard::Height>("Height")
        .Getter<&OnScreenKeyboard::IsActive>("IsActive")
        .Field<&OnScreenKeyboard::Text>("Text")
        .Field<&OnScreenKeyboard::Selection>("Selection");
}

}  // namespace

void BindInput(Module& globals) {
    const Module engine = globals.Open("Engine");
    BindKeyboard(engine);

    engine.Enum<TouchPhase>("TouchPhase");
    engine.Struct<Touch>("Touch")
        .Getter<&Touch::FingerId>("FingerId")
        .Getter<&Touch::Phase>("Phase")
        .Getter<&Touch::Position>("Position")
        .Getter<&Touch::DeltaPosition>("DeltaPosition");

    engine.Library("Input")
        .Method<&GetTouch>("GetTouch")
        .Method<&Input::GetMouseButton>("GetMouseButton")
        .Method<&Input::GetMouseButtonDown>("GetMouseButtonDown")
        .Method<&Input::GetMouseButtonUp>("GetMouseButtonUp")
        .Method<&Input::GetKey>("GetKey")
        .Method<&Input::GetKeyDown>("GetKeyDown")
        .Method<&Input::GetKeyUp>("GetKeyUp")
        .Method<&Input::InjectPress>("InjectPress", Defaults(0))
        .Method<&Input::InjectMove>("InjectMove", Defaults(0))
        .Method<&Input::InjectRelease>("InjectRelease", Defaults(0))
        .Method<&Input::InjectTap>("InjectTap")
        .Method<&Input::InjectScroll>("InjectScroll")
        .Method<&InjectKey<KeyEvent::Kind::KeyDown>>("InjectKeyDown")
        .Method<&InjectKey<KeyEvent::Kind::KeyUp>>("InjectKeyUp")
        .Method<&Input::InjectKeyStroke>("InjectKeyStroke")
        .Method<&Input::InjectText>("InjectText")
        .Method<&Input::InjectCancel>("InjectCancel")
        .Getter<&TouchCount>("TouchCount")
        .Getter<&Input::MousePosition>("MousePosition")
        .Getter<&Input::ScrollDelta>("ScrollDelta")
        .Getter<&Input::TypedText>("TypedText")
        .Property<&Window::Clipboard, &Window::SetClipboard>("Clipboard")
        .Field<&Input::MultiTouchEnabled>("MultiTouchEnabled");
}

}  // namespace gamehost
