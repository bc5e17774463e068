#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "host/effects/fx/FxProperty.h"

namespace gamehost {

/// Animates shader properties of the graphic on its object over its own clock, through a copy of its material
/// that lives from enable to disable.
class UIFxController : public Behaviour {
public:
    FxClock clock;
    Handle<Graphic> maskableGraphic;
    std::vector<FxProperty> properties;
    /// The graphic's own, given back at disable.
    Handle<Material> material;
    /// The working copy.
    Handle<Material> mat;
    std::vector<Handle<Material>> modifiedMats;

    void Describe(Fields& fields) override;
    void OnFrame() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace gamehost
