#include "bindings/Bindings.h"
#include "host/ui/SceneObjectContainer.h"
#include "host/ui/SceneObjectContainerByPath.h"

namespace gamehost {

void BindRegistries(Module& globals) {
    globals
        .Class<ObjectRegistry, Behaviour>("Client.ObjectRegistry")
        // Builds the map of names unless that has happened; later changes to the entries are not seen.
        .Method<&ObjectRegistry::OnCreate>("Awake")
        // (name) The object of that name; nil for a name that is not registered.
        .Method<[](ObjectRegistry& self, std::string_view name) { return self.FindObject(name); }>("FindObject")
        // (name) The scene object of that name; nil for a name that is not registered, and for an object of
        // another kind, which is logged.
        .Method<&ObjectRegistry::FindSceneObject>("FindSceneObject")
        // The registered names in the order of addition; empty before the map is built.
        .Method<&ObjectRegistry::GetNames>("GetNames");

    using Entry = SceneObjectContainer::SceneObjectInfo;
    globals
        .Class<SceneObjectContainer, ObjectRegistry>("SceneObjectContainer")
        // The entries, read when the map is built; a name that is taken is logged, and the first object stays.
        .Field<&SceneObjectContainer::allObjects>("allObjects");
    globals
        .Struct<Entry>("SceneObjectContainer.SceneObjectInfo")
        // An entry without a name or an object.
        .Constructor<>()
        // The name of the entry.
        .Field<&Entry::name>("name")
        // The object of the entry.
        .Field<&Entry::entryObject>("entryObject");

    using PathEntry = SceneObjectContainerByPath::SceneObjectInfo;
    globals
        .Class<SceneObjectContainerByPath, ObjectRegistry>("SceneObjectContainerByPath")
        // The entries, read when the map is built; the assets stay loaded for as long as the container exists.
        .Field<&SceneObjectContainerByPath::allObjects>("allObjects");
    globals
        .Struct<PathEntry>("SceneObjectContainerByPath.SceneObjectInfo")
        // An entry without a name, a path or an object.
        .Constructor<>()
        // The name of the entry.
        .Field<&PathEntry::name>("name")
        // The path of a child below the container, or else of an asset.
        .Field<&PathEntry::path>("path")
        // The object of the entry, which takes the place of the path when it is set.
        .Field<&PathEntry::m_object>("m_object");
}

}  // namespace gamehost
