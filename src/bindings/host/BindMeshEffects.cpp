#include "bindings/Bindings.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "host/ui/meshes/UIOutline_PLOV.h"

namespace gamehost {

void BindMeshEffects(Module& globals) {
    using O = UIOutline_PLOV;
    globals.Class<O, GraphicModifier>("UIOutline_PLOV")
        .Method<[](O& self, std::string_view colorHex) { self.SetColor(colorHex); }>("SetColor")
        .Method<[](O& self, float r, float g, float b, float a) { self.SetColor(r, g, b, a); }>("SetColor")
        .Method<&O::SetWidth>("SetWidth")
        .Method<&O::SetGaussianWidth>("SetGaussianWidth")
        .Method<&O::SetGaussianPower>("SetGaussianPower")
        .Method<&O::Refresh>("Refresh")
        .Method<&O::ModifyMesh>("ModifyMesh")
        .Field<&O::OutlineColor>("OutlineColor")
        .Field<&O::OutlineWidth>("OutlineWidth")
        .Field<&O::GaussianWidth>("GaussianWidth")
        .Field<&O::GaussianPower>("GaussianPower")
        .Field<&O::SharedShader>("Shader")
        .Field<&O::Mat>("Mat");
}

}  // namespace gamehost
