#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace gamehost {

/// Draws, at half the screen's size, a mask of the "PostProcessing" layer and a background of the "Default" layer
/// through the camera of its child "BgCamera", for every shader to read as "_GangGuardMask" and
/// "_BackgroundTexture". Its two textures come from the pool and go back at its destruction.
class GangGuardEffect final : public Behaviour {
public:
    static constexpr std::string_view kMaskShader = "Assets/Materials/shader/GangGuardMask.shader";

    Handle<Camera> bgCam;
    Handle<RenderTexture> mask;
    Handle<RenderTexture> effect;
    /// The mask's shader, which takes the place of every material in the mask.
    Handle<Shader> shader;
    Handle<Material> material;

    const Handle<Material>& GetMaterial() const { return material; }

    /// Draws both textures and publishes them; without the mask shader it does nothing.
    void Render();
    /// Publishes neither texture.
    void Clear();

    void ListMethods(Methods& methods) override;
    void OnFrame() override;

protected:
    /// Without a "BgCamera" child it fails; without its shader it says so once.
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace gamehost
