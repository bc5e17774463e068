/*
 * Each frame reads the clock, evaluates the properties into a fresh block and hands that block to
 * the mesh renderer.
 */
#include "host/effects/fx/MeshFxController.h"

namespace gamehost {

void MeshFxController::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    clock.Describe(fields);
    fields("meshRenderer", meshRenderer);
    fields("MatIndex", MatIndex);
    fields("properties", properties);
}

void MeshFxController::OnEnable() {
    meshRenderer = GetComponent<MeshRenderer>();
    clock.Start();
}

void MeshFxController::OnFrame() {
    // Ticking comes before the checks, so the clock keeps running while there is no renderer or
    // material to write to.
    const float t = clock.Tick();
    if (!meshRenderer) return;
    const Material* material = ChooseFxMaterial(meshRenderer->SharedMaterials, MatIndex);
    if (!material) return;
    FxBlockSink sink{*material};
    ApplyFxProperties(properties, t, sink);
    meshRenderer->Properties = sink.Finish();
}

}  // namespace gamehost
