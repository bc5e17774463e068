#pragma once

#include <map>

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// The base of the containers: a map from names to objects, built once, at creation or at the first lookup. Later
/// changes to the entries are not seen.
class ObjectRegistry : public Behaviour {
public:
    /// Empty for a name that is not registered.
    Handle<Object> FindObject(std::string_view name);
    template <class T>
    Handle<T> FindObject(std::string_view name) {
        return FindObject(name).As<T>();
    }
    /// An object of another kind is logged and gives none.
    Handle<SceneObject> FindSceneObject(std::string_view name);
    /// In order of addition. It does not build the map.
    std::vector<std::string> GetNames() const { return m_names; }

    /// Builds the map unless that has happened.
    void OnCreate() override { Build(); }

protected:
    ObjectRegistry() = default;

    virtual void AddEntries() = 0;
    /// A name that is taken is logged, and the first object stays.
    void Add(const std::string& name, const Handle<Object>& object);

private:
    void Build();

    bool m_inited = false;
    std::map<std::string, Handle<Object>, std::less<>> m_allObjectDict;
    std::vector<std::string> m_names;
};

}  // namespace gamehost
