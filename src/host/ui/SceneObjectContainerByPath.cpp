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
    // By position: an entry keeps what it resolved to, so that scripts read it there.
    for (std::size_t i = 0; i < allObjects.size(); ++i) {
        if (!allObjects[i].m_object) {
            Handle<Object> resolved = Resolve(allObjects[i].path);
            if (i >= allObjects.size()) break;
            allObjects[i].m_object = std::move(resolved);
        }
        const SceneObjectInfo entry = allObjects[i];
        Add(entry.name, entry.m_object);
    }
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
