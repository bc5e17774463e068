#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

class Renderer;
class SpriteRenderer;

/// Gives the renderer on its object a material of its own from creation to destruction, on which scripts set
/// values, switch to one of the prepared `materials` and restart the shader's time base ("_StartTime", in seconds
/// since the scene was loaded). With a sprite renderer showing a sprite, the material also gets the sprite's
/// corners in its atlas as "_uvRect": minimum x, minimum y, maximum x, maximum y.
class SpriteMaterialController final : public Behaviour {
public:
    /// Prepared at design time; `SwitchMaterial` copies one of them.
    std::vector<Handle<Material>> materials;

    /// None before creation, or on an object without a renderer.
    const Handle<Material>& GetMaterial() const { return m_material; }

    // Throw without a material.
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vector4 value);
    void SetColor(std::string_view name, Color value);
    /// A negative time stands for the time since the scene was loaded.
    void ResetTime(float startTime = -1);
    /// The renderer draws a copy of `materials[index]`, and the previous copy is destroyed. An index outside the
    /// list does nothing.
    void SwitchMaterial(int index);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Material& Own() const;
    void ApplyAtlasRect() const;

    Handle<Renderer> m_renderer;
    Handle<SpriteRenderer> m_sprite;
    Handle<Material> m_material;
};

}  // namespace gamehost
