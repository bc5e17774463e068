#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "host/effects/fx/FxProperty.h"

namespace gamehost {

/// Animates shader properties of the particle system's renderer on its object over the system's own time: its
/// playback time ÷ its start lifetime, so the values run with the system and start again with it. They go into the
/// renderer's own values each frame, so the shared material stays as it is for every other renderer.
class FxController : public Behaviour {
public:
    Handle<ParticleSystem> ps;
    Handle<ParticleSystemRenderer> psr;
    /// The material whose vectors the vector parts start from; kept within the renderer's list.
    int MatIndex = 0;
    std::vector<FxProperty> properties;

    void Describe(Fields& fields) override;
    void OnFrame() override;

protected:
    void OnEnable() override;
    /// The system's normalised time; 0 while the start lifetime gives none.
    float NormalisedTime() const;
    /// Writes the properties at `t` with the chosen material.
    virtual void Apply(Material& material, float t);
};

/// As `FxController`, but writes straight into the shared material, which changes it for every renderer that uses
/// it.
class FxMatController final : public FxController {
protected:
    void Apply(Material& material, float t) override;
};

}  // namespace gamehost
