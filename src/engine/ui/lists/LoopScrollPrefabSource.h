#pragma once

#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace gamehost {

/// Where a looped list takes its items from, and where it parks them: up to `poolSize` returned items wait,
/// inactive, under a holder object of their own. Main thread only.
struct LoopScrollPrefabSource {
    Handle<SceneObject> itemTemplate;
    int poolSize = 5;

    /// A parked item, or else a new copy of the template, active and under `parent`. None without a template.
    Handle<SceneObject> GetObject(SceneObject& parent);
    /// Parks the item, or destroys it when the pool is full. The holder is made under `owner` at the first need.
    void ReturnObject(const Handle<SceneObject>& item, SceneObject& owner);
    /// Destroys the parked items.
    void ClearPool();
    /// Of the holder, in its parent's space.
    void SetPoolPos(Vector3 position);
    /// How many wait, once the destroyed ones are left out.
    int Parked();

    void Describe(Fields& fields) {
        fields("itemTemplate", itemTemplate);
        fields("poolSize", poolSize);
    }

private:
    void DropDestroyed();

    Handle<SceneObject> m_holder;
    Vector3 m_holderPosition{};
    std::vector<Handle<SceneObject>> m_parked;
};

}  // namespace gamehost
