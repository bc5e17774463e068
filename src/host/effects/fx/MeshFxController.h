#pragma once

#include "engine/render/MeshRenderer.h"
#include "host/effects/fx/FxProperty.h"

namespace gamehost {

/// Animates shader properties of the mesh renderer on its object over its own clock, through the renderer's own
/// values, so that the shared material stays as it is for every other renderer.
class MeshFxController : public Behaviour {
public:
    FxClock clock;
    Handle<MeshRenderer> meshRenderer;
    /// The material whose vectors the vector parts start from; kept within the renderer's list.
    int MatIndex = 0;
    std::vector<FxProperty> properties;

    void Describe(Fields& fields) override;
    void OnFrame() override;

protected:
    void OnEnable() override;
};

}  // namespace gamehost
