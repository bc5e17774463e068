/*
 * Enters each created object in a shared table under its id, unless another live object already
 * holds the entry.
 */
#include "host/effects/behaviours/SingleObject.h"

#include "engine/scene/Fields.h"

namespace gamehost {

void SingleObject::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("id", id);
}

Handle<SceneObject> SingleObject::GetSceneObject(const std::string& id) {
    const auto entry = existed.find(id);
    return entry == existed.end() ? nullptr : entry->second;
}

void SingleObject::OnCreate() {
    // A new id gets an empty entry here, filled below.
    Handle<SceneObject>& entry = existed[id];
    if (entry && entry.Get() != &Owner()) return Owner().Destroy();
    entry = &Owner();
}

}  // namespace gamehost
