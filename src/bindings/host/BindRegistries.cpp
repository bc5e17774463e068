#include "bindings/Bindings.h"
#include "host/ui/SceneObjectContainer.h"
#include "host/ui/SceneObjectContainerByPath.h"

namespace gamehost {

void BindRegistries(Module& globals) {
    globals.Class<ObjectRegistry, Behaviour>("Client.ObjectRegistry")
        .Method<&ObjectRegistry::OnCreate>("Awake")
        .Method<[](ObjectRegistry& self, std::string_view name) { return self.FindObject(name); }>("FindObject")
        .Method<&ObjectRegistry::FindSceneObject>("FindSceneObject")
        .Method<&ObjectRegistry::GetNames>("GetNames");

    using Entry = SceneObjectContainer::SceneObjectInfo;
    globals.Class<SceneObjectContainer, ObjectRegistry>("SceneObjectContainer")
        .Field<&SceneObjectContainer::allObjects>("allObjects");
    globals.Struct<Entry>("SceneObjectContainer.SceneObjectInfo")
        .Constructor<>()
        .Field<&Entry::name>("name")
        .Field<&Entry::entryObject>("entryObject");

    using PathEntry = SceneObjectContainerByPath::SceneObjectInfo;
    globals.Class<SceneObjectContainerByPath, ObjectRegistry>("SceneObjectContainerByPath")
        .Field<&SceneObjectContainerByPath::allObjects>("allObjects");
    globals.Struct<PathEntry>("SceneObjectContainerByPath.SceneObjectInfo")
        .Constructor<>()
        .Field<&PathEntry::name>("name")
        .Field<&PathEntry::path>("path")
        .Field<&PathEntry::m_object>("m_object");
}

}  // namespace gamehost
