#pragma once

#include "engine/scene/SceneObject.h"

namespace gamehost {

/// The component of the scene object with that name, which from now on survives scene loads. Either is made when
/// it is missing.
template <class T>
Handle<T> KeptComponent(std::string_view objectName) {
    Handle<SceneObject> object = SceneObject::Find(objectName);
    if (!object) object = SceneObject::New(std::string(objectName));
    object->KeepAcrossScenes();
    return object->GetOrAddComponent<T>();
}

}  // namespace gamehost
