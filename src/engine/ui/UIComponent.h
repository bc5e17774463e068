#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace gamehost {

class Canvas;

/// A behaviour on an object with a rectangle; it gives its object one. A derived class that overrides
/// a life-cycle step or a note calls the inherited one.
class UIComponent : public Behaviour {
public:
    RectTransform& GetRectTransform() const { return static_cast<RectTransform&>(GetTransform()); }
    const Rect& GetRect() const { return GetRectTransform().GetRect(); }

    /// The nearest canvas on this object or above it; null without one.
    Canvas* GetCanvas() const;

protected:
    UIComponent() = default;

    /// The rectangle's size or pivot changed. A note like `OnMoved`: it must only mark things stale.
    virtual void OnResized() {}

    /// For a setter: stores the value and, when it is a new one, calls `OnFieldsChanged`.
    template <class T>
    void SetField(T& field, const std::type_identity_t<T>& value) {
        if constexpr (std::derived_from<T, HandleBase>) {
            // A destroyed object equals none, yet what was made for it is stale.
            if (field.Identity() == value.Identity()) return;
        } else if (field == value) {
            return;
        }
        field = value;
        OnFieldsChanged();
    }

private:
    friend RectTransform;

    void OnAttached() final { RectTransform::Require(Owner()); }
};

/// The component as a `T`, when it is one and is active and enabled. `T` is a behaviour or an interface.
template <class T>
T* AsRunning(Component* component) {
    T* found = dynamic_cast<T*>(component);
    const auto* behaviour = found ? dynamic_cast<Behaviour*>(component) : nullptr;
    return behaviour && behaviour->IsActiveAndEnabled() ? found : nullptr;
}

/// The first such component of the object.
template <class T>
T* FindRunning(const SceneObject& object) {
    for (Component* component : object.Components())
        if (T* found = AsRunning<T>(component)) return found;
    return nullptr;
}

/// Visits every such component of the object. `visit` may add and destroy components.
template <class T>
void ForEachRunning(const SceneObject& object, const auto& visit) {
    if (!FindRunning<T>(object)) return;
    const std::vector<Component*> components(object.Components().begin(), object.Components().end());
    for (Component* component : components)
        if (T* found = AsRunning<T>(component)) visit(*found);
}

}  // namespace gamehost
