/*
 * Translates the window library's events into `Input` calls. `Pass` sorts each event by its type:
 * mouse positions are divided by the window's size, fingers go through `PassFinger`, and keys
 * through `PassKey` and `KeyOf`. Positions meet in `ToScreen`, which turns a fraction of the
 * window into the screen's pixels. Only the table of fingers lasts from one event to the next.
 */
#include "engine/render/WindowInput.h"

#include <algorithm>

#include <SDL_events.h>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace gamehost {
namespace {

KeyCode KeyOf(SDL_Keycode key) {
    using enum KeyCode;
    static const std::map<SDL_Keycode, KeyCode> named = {
        {SDLK_RETURN, Return},     {SDLK_KP_ENTER, KeypadEnter}, {SDLK_ESCAPE, Escape},
        {SDLK_AC_BACK, Escape},    {SDLK_BACKSPACE, Backspace},  {SDLK_TAB, Tab},
        {SDLK_DELETE, Delete},     {SDLK_INSERT, Insert},        {SDLK_HOME, Home},
        {SDLK_END, End},           {SDLK_PAGEUP, PageUp},        {SDLK_PAGEDOWN, PageDown},
        {SDLK_UP, UpArrow},        {SDLK_DOWN, DownArrow},       {SDLK_LEFT, LeftArrow},
        {SDLK_RIGHT, RightArrow},  {SDLK_LSHIFT, LeftShift},     {SDLK_RSHIFT, RightShift},
        {SDLK_LCTRL, LeftControl}, {SDLK_RCTRL, RightControl},   {SDLK_LALT, LeftAlt},
        {SDLK_RALT, RightAlt},     {SDLK_LGUI, LeftCommand},     {SDLK_RGUI, RightCommand}};
    // Asked first, because Return, Escape, Backspace, Tab and Delete have codes below 128 too and
    // would otherwise be taken for characters.
    if (const auto entry = named.find(key); entry != named.end()) return entry->second;
    // Counts on F1 to F12 being consecutive in both enums: SDLK_F5 lies 4 above SDLK_F1 and
    // becomes F1 + 4.
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(F1) + key - SDLK_F1);
    return key < 128 ? KeyOfCharacter(static_cast<char>(key)) : None;
}

void PassKey(const SDL_KeyboardEvent& event) {
    const KeyCode key = KeyOf(event.keysym.sym);
    if (key == KeyCode::None) return;
    const auto holds = [&](int mask) { return (event.keysym.mod & mask) != 0; };
    Input::InjectKeyEvent({event.type == SDL_KEYDOWN ? KeyEvent::Kind::KeyDown : KeyEvent::Kind::KeyUp,
                           key,
                           {holds(KMOD_SHIFT), holds(KMOD_CTRL), holds(KMOD_ALT), holds(KMOD_GUI)}});
}

/// From a part of the window, counted from its top left.
Vector2 ToScreen(Vector2 part) {
    // Events count y downwards and the screen counts it upwards: on a screen of 1080 x 1920, the
    // part (0.25, 0.25) becomes (270, 1440).
    return Vector2(part.x, 1 - part.y) * Vector2(Screen::Width(), Screen::Height());
}

}  // namespace

void WindowInput::Pass(const SDL_Event& event, Vector2 windowSize) {
    const auto place = [&](const auto& mouse) {
        // The half aims at the pixel's centre. In a window 800 high on a screen 1600 high, row 0
        // gives y = 1599; without the half it would give 1600, just past the top row.
        return ToScreen((Vector2(mouse.x, mouse.y) + 0.5f) / windowSize);
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Input::InjectPress(place(event.button));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::InjectRelease(place(event.button));
            break;
        case SDL_MOUSEMOTION: Input::InjectMove(place(event.motion)); break;
        case SDL_MOUSEWHEEL: Input::InjectScroll({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: PassFinger(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: PassKey(event.key); break;
        case SDL_TEXTINPUT: Input::InjectText(event.text.text); break;
        default: break;
    }
}

void WindowInput::PassFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Touch positions arrive as fractions of the window already, so its size is not needed here.
    const Vector2 position = ToScreen({touch.x, touch.y});
    if (event.type == SDL_FINGERDOWN) {
        int unused = 0;
        // Takes the lowest free number: with 0 and 1 down and 0 lifted, the next finger is 0 again
        // while the other stays 1.
        while (std::ranges::any_of(m_fingers, [&](const auto& finger) { return finger.second == unused; }))
            ++unused;
        return Input::InjectPress(position, m_fingers[touch.fingerId] = unused);
    }
    const auto finger = m_fingers.find(touch.fingerId);
    // A finger whose press was not seen here has no number, so its motion and release are dropped.
    if (finger == m_fingers.end()) return;
    if (event.type == SDL_FINGERMOTION) return Input::InjectMove(position, finger->second);
    Input::InjectRelease(position, finger->second);
    m_fingers.erase(finger);
}

}  // namespace gamehost
