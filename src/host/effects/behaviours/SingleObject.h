#pragma once

#include <unordered_map>

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Keeps one live object for each `id`: one created while another with its id lives destroys itself.
class SingleObject final : public Behaviour {
public:
    /// Entries stay after their object is destroyed; the next object with that id takes their place.
    static inline std::unordered_map<std::string, Handle<SceneObject>> existed;

    std::string id;

    /// The live object entered for an id, or nothing.
    static Handle<SceneObject> GetSceneObject(const std::string& id);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
};

}  // namespace gamehost
