#pragma once

#include "engine/render/DrawItem.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

class Camera;

/// The base of the components that cameras draw. A derived class supplies the shape, which is drawn once with each
/// material; one that overrides the enable or disable step calls the original.
class Renderer : public Behaviour, private Drawable {
public:
    std::string SortingLayerName = "Default";
    int SortingOrder = 0;
    std::vector<Handle<Material>> SharedMaterials;
    /// Values for this renderer alone, which go before those of its materials.
    PropertyBlock Properties;

    /// The first of the materials.
    Handle<Material> SharedMaterial() const;
    void SetSharedMaterial(Handle<Material> material);
    /// As the shared ones, but first replaced by copies that no other renderer uses.
    Handle<Material> OwnMaterial();
    std::vector<Handle<Material>> OwnMaterials();

    /// In the world.
    Bounds GetBounds();

    void Describe(Fields& fields) override;

protected:
    Renderer() = default;

    /// Sets `geometry`, and whatever else differs from the item as it comes: placed by the transform, with
    /// `Properties`. The camera is null when only the bounds are wanted.
    virtual void Shape(DrawItem& item, const Camera* camera) = 0;
    /// What stands in while the list of materials is empty.
    virtual Handle<Material> FallbackMaterial() const { return Material::Default("Sprites/Default"); }

    void OnEnable() override { SetShown(true); }
    void OnDisable() override { SetShown(false); }

private:
    DrawItem ShapedItem(const Camera* camera);
    void Submit(DrawQueue& queue) final;
    /// The fallback material as last found, so that each drawing need not look it up by name.
    const Material* Fallback();

    std::vector<Handle<Material>> m_copies;
    Handle<Material> m_fallback;
};

}  // namespace gamehost
