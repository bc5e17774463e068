#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>
#include <variant>

#include "base/Error.h"
#include "base/Text.h"
#include "base/Utf.h"
#include "engine/input/GuiPass.h"
#include "engine/scene/MainLoop.h"

namespace gamehost {
namespace {

struct Press {
    int finger;
    Vector2 position;
};
struct Move : Press {};
struct Release : Press {};
struct Scroll {
    Vector2 notches;
};
struct Cancel {};

std::deque<std::variant<Press, Move, Release, Scroll, Cancel, KeyEvent>> queue;

std::vector<Touch> touches;
Vector2 lastPosition{};
Vector2 scrolled{};
std::set<KeyCode> heldKeys;
std::set<KeyCode> pressedKeys;
std::vector<KeyEvent> keyEvents;

Touch* TouchOf(int finger) {
    const auto touch = std::ranges::find(touches, finger, &Touch::FingerId);
    return touch == touches.end() ? nullptr : &*touch;
}

void MoveTouch(Touch& touch, Vector2 position) {
    touch.DeltaPosition += position - std::exchange(touch.Position, position);
}

// Each answers false when the event must wait for the next frame, because this one could not show it.

bool Apply(const Press& press) {
    if (const Touch* same = TouchOf(press.finger)) return same->IsDown();
    if (std::ssize(touches) >= (Input::MultiTouchEnabled ? Input::kMaxTouches : 1))
        return std::ranges::all_of(touches, &Touch::IsDown);

    touches.push_back({press.finger, TouchPhase::Began, press.position});
    lastPosition = press.position;
    return true;
}

bool Apply(const Move& move) {
    Touch* touch = TouchOf(move.finger);
    if (touch && touch->IsDown() && touch->Position != move.position) {
        if (touch->Phase == TouchPhase::Began) return false;
        touch->Phase = TouchPhase::Moved;
        MoveTouch(*touch, move.position);
    }
    lastPosition = move.position;
    return true;
}

bool Apply(const Release& release) {
    Touch* touch = TouchOf(release.finger);
    if (!touch || !touch->IsDown()) return true;
    // A drag that takes less than a frame is still seen as a drag.
    if (touch->Phase != TouchPhase::Stationary) return false;

    touch->Phase = TouchPhase::Ended;
    MoveTouch(*touch, release.position);
    lastPosition = release.position;
    return true;
}

bool Apply(const Scroll& scroll) {
    scrolled += scroll.notches;
    return true;
}

bool Apply(const KeyEvent& event) {
    if (event.kind == KeyEvent::Kind::KeyDown && heldKeys.insert(event.key).second) pressedKeys.insert(event.key);
    if (event.kind == KeyEvent::Kind::KeyUp && heldKeys.erase(event.key) == 0) return true;
    keyEvents.push_back(event);
    return true;
}

bool Apply(const Cancel&) {
    if (std::ranges::count(touches, TouchPhase::Began, &Touch::Phase) > 0) return false;
    for (Touch& touch : touches)
        if (touch.IsDown()) touch.Phase = TouchPhase::Canceled;
    for (const KeyCode key : std::exchange(heldKeys, {})) keyEvents.push_back({KeyEvent::Kind::KeyUp, key});
    return true;
}

void BeginFrame() {
    std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : touches) touch = {touch.FingerId, TouchPhase::Stationary, touch.Position};
    scrolled = {};
    pressedKeys.clear();
    keyEvents.clear();

    while (!queue.empty() && std::visit([](const auto& event) { return Apply(event); }, queue.front()))
        queue.pop_front();
}

Vector2 Finite(Vector2 vector) {
    if (!IsFinite(vector)) throw Error("input must be given in finite numbers");
    return vector;
}

const Touch* TouchOfButton(int button) {
    return button == 0 && !touches.empty() ? &touches.front() : nullptr;
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return touches;
}

Vector2 Input::MousePosition() {
    return touches.empty() ? lastPosition : touches.front().Position;
}

Vector2 Input::ScrollDelta() {
    return scrolled;
}

bool Input::GetMouseButton(int button) {
    const Touch* touch = TouchOfButton(button);
    return touch && touch->IsDown();
}

bool Input::GetMouseButtonDown(int button) {
    const Touch* touch = TouchOfButton(button);
    return touch && touch->Phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) {
    const Touch* touch = TouchOfButton(button);
    return touch && !touch->IsDown();
}

bool Input::GetKey(KeyCode key) {
    return heldKeys.contains(key);
}

bool Input::GetKeyDown(KeyCode key) {
    return pressedKeys.contains(key);
}

bool Input::GetKeyUp(KeyCode key) {
    return std::ranges::any_of(keyEvents, [key](const KeyEvent& event) {
        return event.kind == KeyEvent::Kind::KeyUp && event.key == key;
    });
}

std::span<const KeyEvent> Input::KeyEvents() {
    return keyEvents;
}

std::string Input::TypedText() {
    std::string text;
    for (const KeyEvent& event : keyEvents) text += event.text;
    return text;
}

void Input::InjectPress(Vector2 position, int finger) {
    queue.emplace_back(Press{finger, Finite(position)});
}

void Input::InjectMove(Vector2 position, int finger) {
    queue.emplace_back(Move{{finger, Finite(position)}});
}

void Input::InjectRelease(Vector2 position, int finger) {
    queue.emplace_back(Release{{finger, Finite(position)}});
}

void Input::InjectTap(Vector2 position) {
    InjectPress(position);
    InjectRelease(position);
}

void Input::InjectScroll(Vector2 notches) {
    queue.emplace_back(Scroll{Finite(notches)});
}

void Input::InjectKeyEvent(KeyEvent event) {
    queue.emplace_back(std::move(event));
}

void Input::InjectKeyStroke(std::string_view description) {
    auto event = KeyEvent::Parse(description);
    if (!event) throw Error("{0} describes no key", Quoted(description));
    InjectKeyEvent(*event);
    event->kind = KeyEvent::Kind::KeyUp;
    InjectKeyEvent(*event);
}

void Input::InjectText(std::string_view text) {
    InjectKeyEvent({.kind = KeyEvent::Kind::Text, .text = DecodeUtf8(text)});
}

void Input::InjectCancel() {
    queue.emplace_back(Cancel{});
}

void Input::JoinFrame() {
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    MainLoop::On(MainLoop::Phase::Input, BeginFrame);
    MainLoop::On(MainLoop::Phase::Layout, GuiPass::RunAll);
}

}  // namespace gamehost
