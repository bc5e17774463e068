#include "engine/ui/events/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/events/EventDispatch.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/Pointer.h"

namespace gamehost {
namespace {

constexpr int kMouse = 0;

/// By finger. They are kept between presses, to count clicks.
auto& pointers = *new std::map<int, Pointer>;
auto& selected = *new Handle<SceneObject>;
/// Whether the mouse has moved on its own since the last touch ended; a lifted finger hovers over nothing.
bool mouseHovers = false;
Vector2 lastMousePosition{};

Pointer& PointerOf(int finger, Vector2 position) {
    return pointers.try_emplace(finger, finger, position).first->second;
}

void Follow(const Touch& touch) {
    Pointer& pointer = PointerOf(touch.FingerId, touch.Position);
    if (touch.Phase == TouchPhase::Began) return pointer.Press(touch.Position);
    pointer.MoveTo(touch.Position);
    if (touch.IsDown()) return;
    touch.Phase == TouchPhase::Ended ? pointer.Release() : pointer.Cancel();
    pointer.Leave();
}

void FollowMouse() {
    const Vector2 position = Input::MousePosition();
    const bool moved = std::exchange(lastMousePosition, position) != position;
    const bool scrolled = Input::ScrollDelta() != Vector2(0);
    mouseHovers = Input::Touches().empty() && (mouseHovers || moved || scrolled);
    if (!mouseHovers) return;

    Pointer& mouse = PointerOf(kMouse, position);
    // Over the immediate-mode GUI it hovers over nothing of the UI below, as a touch that begins there presses
    // nothing below.
    if (Gui::WantsPointer(position)) return mouse.Leave();
    mouse.MoveTo(position);
    if (scrolled) mouse.Scroll(Input::ScrollDelta());
}

}  // namespace

Handle<SceneObject> EventSystem::Selected() {
    return selected;
}

void EventSystem::SetSelected(SceneObject* object) {
    if (selected.Get() == object) return;
    const auto blank = std::make_shared<PointerEventData>();
    SendEvent(std::exchange(selected, object).Get(), EventType::Deselect, *blank);
    // Unless a handler has chosen another meanwhile.
    if (selected.Get() == object) SendEvent(object, EventType::Select, *blank);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 pixel) {
    std::vector<RaycastResult> hits;
    for (const Canvas* canvas : Canvases::TopmostFirst()) {
        if (const auto* raycaster = FindRunning<GraphicRaycaster>(canvas->Owner()))
            std::ranges::move(raycaster->Raycast(pixel), std::back_inserter(hits));
    }
    return hits;
}

RaycastResult EventSystem::Raycast(Vector2 pixel) {
    const std::vector<RaycastResult> hits = RaycastAll(pixel);
    return hits.empty() ? RaycastResult() : hits.front();
}

bool EventSystem::IsPointerOverUI() {
    const auto isOver = [](Vector2 pixel) { return static_cast<bool>(Raycast(pixel).Target); };
    return std::ranges::any_of(Input::Touches(), isOver, &Touch::Position) ||
           (mouseHovers && isOver(Input::MousePosition()));
}

void EventSystem::Process() {
    if (!Enabled) {
        for (auto& [finger, pointer] : pointers) {
            pointer.Cancel();
            pointer.Leave();
        }
        return;
    }
    // What the immediate-mode GUI takes does not also reach the UI below it.
    for (const Touch& touch : Input::Touches())
        if (!Gui::TakesTouch(touch)) Follow(touch);
    FollowMouse();
}

}  // namespace gamehost
