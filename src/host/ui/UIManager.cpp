/*
 * Turns a window's name into a template path and loads that template, either at once under a given
 * canvas or later under the main one. Both ways share the same check, which logs a warning when
 * the load gave no scene object. A separate query asks the event system what lies under a screen
 * point.
 */
#include "host/ui/UIManager.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/ui/events/EventSystem.h"
#include "host/core/Game.h"
#include "host/core/GameConst.h"
#include "host/core/Log.h"
#include "host/resources/PResourceManager.h"
#include "lua/Reference.h"

namespace gamehost {
namespace {

std::string PathOfWindow(std::string_view name) {
    return Format("{0}/Windows/{1}Wnd.prefab", GameConst::UIDir, name);
}

Handle<SceneObject> WindowOrWarning(const Handle<Object>& loaded, const std::string& path) {
    const auto window = loaded.As<SceneObject>();
    if (!window) Log::Warning("{0} load faild", path);
    return window;
}

}  // namespace

Handle<SceneObject> UIManager::CreateUI(std::string_view name, SceneObject& canvas) {
    const std::string path = PathOfWindow(name);
    const auto window = WindowOrWarning(PResourceManager::LoadObject(path, canvas.GetTransform()), path);
    if (window) window->SetName(Format("{0}Wnd", name));
    return window;
}

void UIManager::CreateUIAsync(std::string_view name, const lua::Function& callback) {
    const std::string path = PathOfWindow(name);
    Transform& parent = Game::MainCanvas().GetTransform();
    Log::Info("CreateUIAsync {0} start", name);
    // Captures `path` and `callback` by value, since the load may finish after this call has
    // returned. The callback also runs after a failed load, with an empty window.
    const auto finish = [path, callback](bool, const Handle<Object>& loaded) {
        const auto window = WindowOrWarning(loaded, path);
        if (window) Log::Info("UI {0} load ok.", path);
        if (callback) callback.Call(window);
    };
    PResourceManager::LoadObjectAsync(path, finish, parent);
}

bool UIManager::IsPointerOverUIObject(Vector2 screenPosition, SceneObject* uiObject) const {
    return std::ranges::any_of(EventSystem::RaycastAll(screenPosition), [&](const RaycastResult& hit) {
        // Without a `uiObject` the first hit is enough; with no hits the result is false either
        // way.
        return !uiObject || hit.Target.Get() == uiObject;
    });
}

}  // namespace gamehost
