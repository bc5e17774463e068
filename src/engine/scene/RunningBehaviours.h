#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace gamehost {

/// The component as a `T`, when it is one and is active and enabled. `T` is a behaviour or an interface.
template <class T>
T* AsRunning(Component* component) {
    T* found = ClassCast<T>(component);
    const auto* behaviour = found ? ClassCast<Behaviour>(component) : nullptr;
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
