#pragma once

#include "host/ui/SceneObjectContainer.h"

namespace gamehost {

/// The game's one registry of object templates.
class SceneObjectFactory : public SceneObjectContainer {
public:
    /// The one created last.
    static inline Handle<SceneObjectFactory> Instance;

    /// Empty when the name is absent or names no scene object.
    Handle<SceneObject> FindPrefab(const std::string& name);

    void OnCreate() override;
};

}  // namespace gamehost
