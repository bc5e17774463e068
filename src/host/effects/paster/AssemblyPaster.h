#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace gamehost {

/// Bakes decals over a base texture on the graphics card, once, into a temporary render texture that the caller
/// then owns: the base is copied in, and each paster is blended over the result in a pass of the blend shader
/// "Lighting_plov/Paster/BlendPasterShader". As a component it bakes the pasters set on it at design time into a
/// copy of its renderer's material. Main thread only.
class AssemblyPaster final : public Component {
public:
    struct PasterInfo {
        /// Scale and offset of the paster over the base.
        Vector2 Tiling{1, 1};
        Vector2 Offset{0, 0};
        /// A paster without one is skipped.
        Handle<Texture> Asset;
        /// The tint; its alpha is also the saturation.
        Color BlendColor{1, 1, 1, 1};
        float Alpha = 1;

        void Describe(Fields& fields) {
            fields("Tiling", Tiling);
            fields("Offset", Offset);
            fields("Asset", Asset);
            fields("BlendColor", BlendColor);
            fields("Alpha", Alpha);
        }
    };

    /// Shared by every bake. The shader is looked up while there is none.
    static inline Handle<Shader> blendShader;
    static inline Handle<Material> pasterMat;

    std::vector<PasterInfo> Pasters;

    /// Nothing, with an error, without the blend shader or its material.
    static Handle<RenderTexture> BakeTextureByGPU(Texture& base, float width, float height,
                                                  const std::vector<PasterInfo>& pasters);
    /// Nothing, with an information line, for an absent or unsupported shader.
    static Handle<Material> GenerateMaterial(const Handle<Shader>& shader);
    /// Makes the shader the blend shader, with a new material in place of the one before.
    static void SetShader(const Handle<Shader>& shader);
    /// Makes the material the one of every bake; the one before is destroyed.
    static void SetMaterial(const Handle<Material>& mat);

    /// Bakes the base texture at its own size, and gives the renderer a copy of its material that shows the
    /// result.
    void ApplyPaster();
    /// Remembers the main texture of the renderer's material as the base, once.
    void CheckOrignalTex();
    /// How often a texture of that size fits the base along each axis; (1, 1) without a base or a size.
    Vector2 GetSuitableTiling(Vector2 texSize) const;

    void Describe(Fields& fields) override;

private:
    Handle<Texture> mOriginalTex;
};

}  // namespace gamehost
