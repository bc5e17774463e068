#pragma once

#include "engine/ui/Graphic.h"

namespace gamehost {

/// The base of the effects that change the mesh or the material of the graphic on their object. They apply in the
/// order of the components, whenever the graphic makes that part again.
class GraphicModifier : public UIComponent {
public:
    Handle<Graphic> GetGraphic() const { return GetComponent<Graphic>(); }

    virtual bool Applies() const { return IsActiveAndEnabled(); }
    virtual void ModifyMesh(Geometry&) {}
    /// Gives the material to draw with in place of that one, which it must not change.
    virtual Handle<Material> ModifyMaterial(const Handle<Material>& material) { return material; }

    void OnFieldsChanged() override {
        const auto graphic = GetGraphic();
        if (!graphic) return;
        graphic->SetVerticesDirty();
        graphic->SetMaterialDirty();
    }

protected:
    GraphicModifier() = default;

    void OnEnable() override { GraphicModifier::OnFieldsChanged(); }
    void OnDisable() override { GraphicModifier::OnFieldsChanged(); }
};

}  // namespace gamehost
