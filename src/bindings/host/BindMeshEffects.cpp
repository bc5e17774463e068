#include "bindings/Bindings.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "host/ui/meshes/UIOutline_PLOV.h"

namespace gamehost {

void BindMeshEffects(Module& globals) {
    using O = UIOutline_PLOV;
    globals
        .Class<O, GraphicModifier>("UIOutline_PLOV")
        // (colorHex) The outline's colour as "#RRGGBB", "#RRGGBBAA" or a shorter form, with or without its "#";
        // the material follows within a frame, and another text is ignored.
        .Method<[](O& self, std::string_view colorHex) { self.SetColor(colorHex); }>("SetColor")
        // (r, g, b, a) The outline's colour of those parts from 0 to 1, handed to the material at once.
        .Method<[](O& self, float r, float g, float b, float a) { self.SetColor(r, g, b, a); }>("SetColor")
        // (width) The outline's width in the graphic's local units, kept within 0 and 12.
        .Method<&O::SetWidth>("SetWidth")
        // (width) The width of the blur, kept within 0 and 2.5.
        .Method<&O::SetGaussianWidth>("SetGaussianWidth")
        // (power) The strength of the blur, kept within 0 and 10.
        .Method<&O::SetGaussianPower>("SetGaussianPower")
        // Hands the fields to the material and has the graphic made again; nothing without a graphic and its
        // material.
        .Method<&O::Refresh>("Refresh")
        // (mesh) Grows each triangle outwards by the width, widening its texture coordinates to match, and keeps
        // its texture box from before in the second and third texture coordinates.
        .Method<&O::ModifyMesh>("ModifyMesh")
        // The outline's colour; plain writes reach the material within a frame.
        .Field<&O::OutlineColor>("OutlineColor")
        // The outline's width in the graphic's local units; plain writes reach the material within a frame.
        .Field<&O::OutlineWidth>("OutlineWidth")
        // The width of the blur; plain writes reach the material at the next `Refresh`.
        .Field<&O::GaussianWidth>("GaussianWidth")
        // The strength of the blur; plain writes reach the material at the next `Refresh`.
        .Field<&O::GaussianPower>("GaussianPower")
        // The outline shader of all instances; the default one, "UI/PLOV_Outline", unless set.
        .Field<&O::SharedShader>("Shader")
        // A material drawn with in place of the shared one, for this outline alone; nil for none.
        .Field<&O::Mat>("Mat");
}

}  // namespace gamehost
