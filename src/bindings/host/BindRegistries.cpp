#include "bindings/Bindings.h"
#include "host/ui/SceneObjectContainer.h"

namespace gamehost {

void BindRegistries(Module& globals) {
    globals.Class<ObjectRegistry, Behaviour>("Client.ObjectRegistry")
        .Method<&ObjectRegistry::OnCreate>("OnCreate")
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
}

}  // namespace gamehost
