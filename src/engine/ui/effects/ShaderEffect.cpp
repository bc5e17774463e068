/*
 * Points the copied material at the effect shader and picks its keyword before the values are
 * written.
 */
#include "engine/ui/effects/ShaderEffect.h"

namespace gamehost {

void ShaderEffect::ModifyMaterial(Material& newMaterial, Graphic& graphic) {
    static Handle<Shader> shader;
    if (!shader) shader = Shader::Find("UI/Effects");
    newMaterial.SetShader(shader);
    const auto keywords = Keywords();
    // The rest of the group is turned off, as the copy may carry a keyword from an earlier effect
    // of the same group.
    for (std::size_t i = 0; i < keywords.size(); ++i) newMaterial.SetKeyword(keywords[i], i == Variant());
    MaterialEffect::ModifyMaterial(newMaterial, graphic);
}

}  // namespace gamehost
