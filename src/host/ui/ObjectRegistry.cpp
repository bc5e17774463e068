/*
 * Resolves names to objects through a map that fills itself once: the subclass's `AddEntries`
 * passes each pair to `Add`, which also keeps the names in order.
 */
#include "host/ui/ObjectRegistry.h"

#include "base/Text.h"
#include "host/core/Log.h"

namespace gamehost {

Handle<Object> ObjectRegistry::FindObject(std::string_view name) {
    Build();
    const auto entry = m_allObjectDict.find(name);
    return entry == m_allObjectDict.end() ? nullptr : entry->second;
}

Handle<SceneObject> ObjectRegistry::FindSceneObject(std::string_view name) {
    const Handle<Object> found = FindObject(name);
    if (found && !found.As<SceneObject>())
        Log::Error("Object({0}) is not SceneObject, but {1}", name, found->Class().name);
    return found.As<SceneObject>();
}

void ObjectRegistry::Add(const std::string& name, const Handle<Object>& object) {
    if (m_allObjectDict.emplace(name, object).second) return m_names.push_back(name);
    Log::Error("{0} lists the name {1} more than once", *this, Quoted(name));
}

void ObjectRegistry::Build() {
    // The flag is set before the entries are added, so a lookup made while they are being added
    // sees the partial map instead of starting over.
    if (!std::exchange(m_inited, true)) AddEntries();
}

}  // namespace gamehost
