#include "bindings/Bindings.h"
#include "engine/render/Material.h"
#include "host/ui/materials/SpriteMatCtrllerGroup.h"
#include "host/ui/materials/SpriteMaterialController.h"

namespace gamehost {
namespace {

/// The form of `SetVector` that takes the four numbers, for a controller or a group.
template <class T>
void SetVectorParts(T& self, std::string_view name, float x, float y, float z, float w) {
    self.SetVector(name, {x, y, z, w});
}

}  // namespace

void BindMaterialControls(Module& globals) {
    using C = SpriteMaterialController;
    globals.Class<C, Behaviour>("SpriteMaterialController")
        .Method<&C::SwitchMaterial>("SwitchMaterial")
        .Method<&C::SetFloat>("SetFloat")
        .Method<&C::SetVector>("SetVector")
        .Method<&SetVectorParts<C>>("SetVector")
        .Method<&C::SetColor>("SetColor")
        .Method<[](C& self) { self.ResetTime(); }>("ResetTime")
        .Method<[](C& self, float startTime) { self.ResetTime(startTime); }>("ResetTime")
        .Field<&C::materials>("materials");

    using G = SpriteMatCtrllerGroup;
    globals.Class<G, Behaviour>("SpriteMatCtrllerGroup")
        .Method<&G::SetFloat>("SetFloat")
        .Method<&G::SetVector>("SetVector")
        .Method<&SetVectorParts<G>>("SetVector")
        .Method<&G::SetColor>("SetColor")
        .Method<&G::SwitchMaterial>("SwitchMaterial")
        .Method<&G::ResetTime>("ResetTime");
}

}  // namespace gamehost
