#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace gamehost {

/// Copies of one template under one parent, parked inactive when returned and taken again before a new copy is
/// made. A parked item that was destroyed leaves the pool. Main thread only.
class ItemPool {
public:
    ItemPool(Handle<SceneObject> itemTemplate, Handle<SceneObject> parent)
        : m_template(std::move(itemTemplate)), m_parent(std::move(parent)) {}

    /// Active, under the parent. A new copy is made only when `make` allows it; none without a template.
    Handle<SceneObject> Get(bool make = true);
    void Return(const Handle<SceneObject>& item);
    /// Destroys the parked items.
    void Clear();
    /// Copies made so far, destroyed ones included.
    int Created() const { return m_created; }
    int Parked();

private:
    Handle<SceneObject> m_template;
    Handle<SceneObject> m_parent;
    std::vector<Handle<SceneObject>> m_parked;
    int m_created = 0;
};

}  // namespace gamehost
