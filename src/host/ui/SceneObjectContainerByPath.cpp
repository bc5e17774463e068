#include "host/ui/SceneObjectContainerByPath.h"

#include "engine/scene/Fields.h"
#include "host/resources/PResourceManager.h"

namespace gamehost {

void SceneObjectContainerByPath::SceneObjectInfo::Describe(Fields& fields) {
    fields("name", name);
    fields("path", path);
    fields("m_object", m_object);
}

void SceneObjectContainerByPath::Describe(Fields& fields) {
    ObjectRegistry::Describe(fields);
    fields("allObjects", allObjects);
}

void SceneObjectContainerByPath::AddEntries() {
    for (const SceneObjectInfo& entry : std::vector(allObjects))
        Add(entry.name, entry.m_object ? entry.m_object : Resolve(entry.path));
}

Handle<Object> SceneObjectContainerByPath::Resolve(const std::string& path) {
    if (const auto child = Owner().FindChild(path)) return child;
    const auto request = PResourceManager::LoadAsset(path);
    if (!request) return {};
    // As a holder rather than by a reference: a container that was never active gets no destruction step.
    request->Require(this);
    request->Release();
    return request->asset;
}

}  // namespace gamehost
