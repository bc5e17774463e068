/*
 * Looks up templates in the inherited name map, and publishes itself as the shared instance once
 * that map is built.
 */
#include "host/ui/SceneObjectFactory.h"

#include "host/core/Log.h"

namespace gamehost {

Handle<SceneObject> SceneObjectFactory::FindPrefab(const std::string& name) {
    const auto prefab = FindSceneObject(name);
    if (!prefab) Log::Debug("Can not find prefab {0}", name);
    return prefab;
}

void SceneObjectFactory::OnCreate() {
    SceneObjectContainer::OnCreate();
    Instance = this;
}

}  // namespace gamehost
