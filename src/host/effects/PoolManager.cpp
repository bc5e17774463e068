/*
 * Hands out pooled objects by name, making a name's pool at its first request. A pool keeps the
 * template it was made with, under a holder object that is a child of the manager's.
 */
#include "host/effects/PoolManager.h"

#include "engine/scene/Fields.h"

namespace gamehost {

void PoolManager::SetTemplate(const std::string& name, Handle<SceneObject> objectTemplate) {
    m_templateDict[name] = std::move(objectTemplate);
}

std::shared_ptr<ObjectInfo> PoolManager::Request(const std::string& name) {
    const auto objectTemplate = m_templateDict.find(name);
    // The template is checked even when the pool exists, so emptying a name's template stops
    // further requests for it.
    if (objectTemplate == m_templateDict.end() || !objectTemplate->second) return nullptr;
    if (!m_poolManager.contains(name))
        m_poolManager.try_emplace(name, objectTemplate->second,
                                  SceneObject::New(name + "_pool", &Owner())->GetTransform());
    return m_poolManager.at(name).Request();
}

void PoolManager::Recycle(const std::string& name, int number) {
    const auto pool = m_poolManager.find(name);
    if (pool == m_poolManager.end()) throw Error("there is no pool {0}", name);
    // Only an unknown name throws; the pool itself ignores a number that is not handed out.
    pool->second.Recycle(number);
}

void PoolManager::RecycleAll() {
    for (auto& [name, pool] : m_poolManager) pool.RecycleAll();
}

void PoolManager::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("m_templateDict", m_templateDict);
}

}  // namespace gamehost
