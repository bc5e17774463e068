/*
 * Feeds the name and object pairs of a designer's list into the inherited map.
 */
#include "host/ui/SceneObjectContainer.h"

#include "engine/scene/Fields.h"

namespace gamehost {

void SceneObjectContainer::SceneObjectInfo::Describe(Fields& fields) {
    fields("name", name);
    fields("entryObject", entryObject);
}

void SceneObjectContainer::Describe(Fields& fields) {
    ObjectRegistry::Describe(fields);
    fields("allObjects", allObjects);
}

void SceneObjectContainer::AddEntries() {
    // Iterates over a copy, so replacing `allObjects` during an `Add` cannot invalidate the loop.
    for (const SceneObjectInfo& entry : std::vector(allObjects)) Add(entry.name, entry.entryObject);
}

}  // namespace gamehost
