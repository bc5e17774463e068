/*
 * Renders two textures through one child camera and publishes them as global shader textures.
 * OnCreate collects the camera, the pooled textures and the shader, and OnFrame keeps the child
 * camera's zoom equal to the main one's. Render, which is also listed by name along with Clear,
 * borrows the child camera for two passes. Clear withdraws the textures but keeps them, so Render
 * can publish them again.
 */
#include "host/effects/screen/GangGuardEffect.h"

#include "base/Error.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Screen.h"
#include "engine/scene/Methods.h"
#include "host/resources/PResourceManager.h"

namespace gamehost {
namespace {

constexpr std::string_view kMaskName = "_GangGuardMask";
constexpr std::string_view kBackgroundName = "_BackgroundTexture";
// Where the default layer names place the two layers.
constexpr int kDefaultLayer = 0;
constexpr int kPostProcessingLayer = 1;

// A layer mask has one bit for each layer: layer 0 gives 1, layer 1 gives 2.
LayerMask Only(int layer) {
    return {1 << layer};
}

}  // namespace

void GangGuardEffect::OnCreate() {
    const Handle<SceneObject> child = Owner().FindChild("BgCamera");
    bgCam = child ? child->GetComponent<Camera>() : nullptr;
    // Checked before the textures are taken, so this failure takes nothing from the pool.
    if (!bgCam) throw Error("{0} has no child \"BgCamera\" with a camera", *this);
    const int width = Screen::Width() / 2;
    const int height = Screen::Height() / 2;
    mask = RenderTexture::GetTemporary(width, height, 0);
    effect = RenderTexture::GetTemporary(width, height, 16);
    shader = PResourceManager::LoadObject(kMaskShader, {}, &ClassOf<Shader>(), this).As<Shader>();
    if (!shader) EngineLog::Error("{0}: the mask shader {1} is missing, so nothing is drawn", *this, kMaskShader);
    material = Asset::New<Material>(shader);
}

void GangGuardEffect::ListMethods(Methods& methods) {
    Behaviour::ListMethods(methods);
    methods("Render", [this] { Render(); });
    methods("Clear", [this] { Clear(); });
}

void GangGuardEffect::OnFrame() {
    const Handle<Camera> main = Camera::Main();
    if (main && bgCam) bgCam->OrthographicSize = main->OrthographicSize;
}

void GangGuardEffect::Render() {
    if (!shader || !bgCam || !mask || !effect) return;
    // Both passes overwrite the camera's target and layers, so its own are kept here and put back
    // after the second.
    const Handle<RenderTexture> target = bgCam->TargetTexture;
    const LayerMask layers = bgCam->CullingMask;
    bgCam->TargetTexture = mask;
    bgCam->CullingMask = Only(kPostProcessingLayer);
    bgCam->Render(shader.Get());
    bgCam->TargetTexture = effect;
    bgCam->CullingMask = Only(kDefaultLayer);
    bgCam->Render();
    bgCam->TargetTexture = target;
    bgCam->CullingMask = layers;
    Shader::Globals().SetTexture(kMaskName, mask);
    Shader::Globals().SetTexture(kBackgroundName, effect);
}

void GangGuardEffect::Clear() {
    Shader::Globals().SetTexture(kMaskName, nullptr);
    Shader::Globals().SetTexture(kBackgroundName, nullptr);
}

void GangGuardEffect::OnDestroy() {
    if (material) material->Destroy();
    // Shaders must not go on reading textures that the pool hands to others.
    PropertyBlock& globals = Shader::Globals();
    for (const auto& [name, texture] : {std::pair{kMaskName, mask}, std::pair{kBackgroundName, effect}}) {
        // Another instance may have published its own texture under this name since, so the global
        // is cleared only while it still holds ours. That has to come before the release below.
        if (texture && globals.GetTexture(name) == texture) globals.SetTexture(name, nullptr);
        if (texture) RenderTexture::ReleaseTemporary(*texture);
    }
}

}  // namespace gamehost
