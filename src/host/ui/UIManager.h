#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

namespace lua {
class Function;
}

/// Opens windows by name: "Bag" is the template "Windows/BagWnd.prefab" below `GameConst::UIDir`.
class UIManager : public Behaviour {
public:
    static Handle<UIManager> Instance() { return s_instance; }

    /// Empty, with a warning, when the template does not load.
    Handle<SceneObject> CreateUI(std::string_view name, SceneObject& canvas);
    /// Under the game's main canvas. `callback` may be empty; it gets the window, or nil, unless its script state
    /// has closed by then.
    void CreateUIAsync(std::string_view name, const lua::Function& callback);

    /// Whether a pointer there would meet that very object or, without one, any UI at all.
    bool IsPointerOverUIObject(Vector2 screenPosition, SceneObject* uiObject) const;

private:
    void OnCreate() override { s_instance = this; }

    static inline Handle<UIManager> s_instance;
};

}  // namespace gamehost
