#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

class Graphic;

/// The base of the soft masks: while enabled, the graphic on its object draws with a material of the mask's own,
/// made from the material that the graphic carried (the template) or from a shader set at design time. At disable
/// the graphic gets its template back.
class MaskMaterialOwner : public Behaviour {
public:
    /// The instance; made from the shader when there is none yet. None without either.
    Handle<Material> Mat();
    /// Replaces the instance by a new one of the value's shader that has only its "_AlphaMaskTex".
    void SetMat(const Handle<Material>& value);

    void Describe(Fields& fields) override;

protected:
    MaskMaterialOwner() = default;

    /// Takes what the graphic carries as the template, unless it is the instance, and gives it a new instance.
    /// In edit mode the old instance goes first.
    void TakeInstance(Graphic& graphic, bool isEditMode);
    /// Its current material gets the two vectors, if it carries one.
    static void SetVectors(const Graphic* graphic, Vector4 uvRect, std::string_view name, Vector4 value);
    /// Hands the graphic its template back.
    void GiveBack(Graphic* graphic);
    void OnDestroy() override { DestroyInstance(); }

    Handle<Material> m_templateMaterial;
    Material::ShaderField m_shader;
    Handle<Material> m_material;

private:
    void DestroyInstance();
};

}  // namespace gamehost
