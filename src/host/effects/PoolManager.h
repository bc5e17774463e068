#pragma once

#include "engine/scene/Behaviour.h"
#include "host/effects/Pool.h"

namespace gamehost {

/// Pools of scene objects by name. A game puts it on an object of its own.
class PoolManager : public Behaviour {
public:
    static Handle<PoolManager> Instance() { return s_instance; }

    /// Does not reach a pool that exists already.
    void SetTemplate(const std::string& name, Handle<SceneObject> objectTemplate);
    /// Null when the name has no template.
    std::shared_ptr<ObjectInfo> Request(const std::string& name);
    /// Throws when the name has no pool.
    void Recycle(const std::string& name, int number);
    void RecycleAll();

    std::map<std::string, Handle<SceneObject>> m_templateDict;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { s_instance = this; }

    static inline Handle<PoolManager> s_instance;
    std::map<std::string, Pool<ObjectInfo>> m_poolManager;
};

}  // namespace gamehost
