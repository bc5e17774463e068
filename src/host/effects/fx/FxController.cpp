#include "host/effects/fx/FxController.h"

#include <cmath>

namespace gamehost {

void FxController::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("ps", ps);
    fields("psr", psr);
    fields("MatIndex", MatIndex);
    fields("properties", properties);
}

void FxController::OnEnable() {
    ps = GetComponent<ParticleSystem>();
    psr = GetComponent<ParticleSystemRenderer>();
}

float FxController::NormalisedTime() const {
    // The start lifetime of a constant; of a range, its upper end. A lifetime of 0 would make every value NaN.
    const float t = ps->Time() / ps->StartLifetime.Max;
    return std::isfinite(t) ? t : 0;
}

void FxController::OnFrame() {
    if (!ps || !psr) return;
    Material* material = ChooseFxMaterial(psr->SharedMaterials, MatIndex);
    if (material) Apply(*material, NormalisedTime());
}

void FxController::Apply(Material& material, float t) {
    FxBlockSink sink{material};
    ApplyFxProperties(properties, t, sink);
    psr->Properties = sink.Finish();
}

void FxMatController::Apply(Material& material, float t) {
    ApplyFxProperties(properties, t, material);
}

}  // namespace gamehost
