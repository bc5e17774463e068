/*
 * Blends a list of textures over a base, one pass each, by alternating between two temporary
 * render textures. The static bake uses one shader and one material shared by all callers; it
 * fills them in when they are absent, and SetShader and SetMaterial replace them. As a component,
 * ApplyPaster first has CheckOrignalTex remember the base, then bakes and hands the renderer a
 * changed duplicate of its material. Because the base is remembered, applying again starts from
 * the original texture and not from an earlier bake.
 */
#include "host/effects/paster/AssemblyPaster.h"

#include "engine/core/EngineLog.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"

namespace gamehost {
namespace {

constexpr std::string_view kBlendShaderName = "Lighting_plov/Paster/BlendPasterShader";

}  // namespace

Handle<RenderTexture> AssemblyPaster::BakeTextureByGPU(Texture& base, float width, float height,
                                                       const std::vector<PasterInfo>& pasters) {
    if (!blendShader) blendShader = Shader::Find(kBlendShaderName);
    if (!blendShader) {
        EngineLog::Error("can't find shader : {0}", kBlendShaderName);
        return nullptr;
    }
    // A material given through SetMaterial is used as it is, but the blend shader above must still
    // be found first.
    if (!pasterMat) pasterMat = GenerateMaterial(blendShader);
    if (!pasterMat) {
        EngineLog::Error("create material failed");
        return nullptr;
    }

    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    auto composite = RenderTexture::GetTemporary(w, h);
    auto spare = RenderTexture::GetTemporary(w, h);
    Rendering::Clear(*composite, {0, 0, 0, 0});
    Rendering::Blit(&base, *composite);
    // Each pass reads the result of those before it, so list order is blend order. With two
    // pasters the first draws from texture one into two, the second from two back into one.
    for (const PasterInfo& paster : pasters) {
        if (!paster.Asset) continue;
        // The material is shared and keeps its values, so each pass sets every property; one left
        // out would carry over from the paster before.
        pasterMat->SetTexture("_BeMixTex", paster.Asset);
        pasterMat->SetTextureScale("_BeMixTex", paster.Tiling);
        pasterMat->SetTextureOffset("_BeMixTex", paster.Offset);
        pasterMat->SetColor("_ChangeColor", paster.BlendColor);
        pasterMat->SetFloat("_Saturation", paster.BlendColor.a);
        pasterMat->SetFloat("_Alphat", paster.Alpha);
        // From the second pass on, this texture still holds the result of an earlier pass.
        Rendering::Clear(*spare, {0, 0, 0, 0});
        Rendering::Blit(composite.Get(), *spare, pasterMat.Get(), 0);
        // After the swap `composite` is the newest result again. Without a usable paster it is
        // still the plain copy of the base.
        std::swap(composite, spare);
    }
    RenderTexture::ReleaseTemporary(*spare);
    return composite;
}

Handle<Material> AssemblyPaster::GenerateMaterial(const Handle<Shader>& shader) {
    if (!shader) {
        EngineLog::Info("shader == null");
        return nullptr;
    }
    if (!shader->IsSupported()) {
        EngineLog::Info("shader.isSupported == false");
        return nullptr;
    }
    return Asset::New<Material>(shader);
}

// An empty handle changes nothing. If the shader is unsupported, the material ends up empty and
// the next bake tries to generate it again.
void AssemblyPaster::SetShader(const Handle<Shader>& shader) {
    if (!shader) return;
    blendShader = shader;
    // One paster material at a time, also when the shader stays.
    if (pasterMat) pasterMat->Destroy();
    pasterMat = GenerateMaterial(blendShader);
}

// Takes the material over: a later SetShader or SetMaterial destroys it.
void AssemblyPaster::SetMaterial(const Handle<Material>& mat) {
    // Without the second test, setting the current material again would destroy it and then keep
    // it.
    if (!mat || mat == pasterMat) return;
    if (pasterMat) pasterMat->Destroy();
    pasterMat = mat;
}

void AssemblyPaster::ApplyPaster() {
    if (Pasters.empty()) return;
    // Must come before the renderer gets its new material, whose main texture is the baked one.
    CheckOrignalTex();
    const auto renderer = GetComponent<Renderer>();
    if (!renderer || !renderer->SharedMaterial() || !mOriginalTex) return;

    // The change goes into a duplicate, so other renderers that share the material keep their
    // look.
    const auto copy = Handle<Material>::Unchecked(renderer->SharedMaterial()->Duplicate());
    const auto baked = BakeTextureByGPU(*mOriginalTex, static_cast<float>(mOriginalTex->Width()),
                                        static_cast<float>(mOriginalTex->Height()), Pasters);
    copy->SetMainTexture(baked);
    renderer->SetSharedMaterial(copy);
}

void AssemblyPaster::CheckOrignalTex() {
    if (mOriginalTex) return;
    const auto renderer = GetComponent<Renderer>();
    if (renderer && renderer->SharedMaterial()) mOriginalTex = renderer->SharedMaterial()->MainTexture();
}

Vector2 AssemblyPaster::GetSuitableTiling(Vector2 texSize) const {
    if (texSize.x <= 0 || texSize.y <= 0 || !mOriginalTex) return {1, 1};
    // A base of 1024 x 512 and a texture of 256 x 256 give (4, 2).
    return Vector2(mOriginalTex->Width(), mOriginalTex->Height()) / texSize;
}

void AssemblyPaster::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Pasters", Pasters);
}

}  // namespace gamehost
