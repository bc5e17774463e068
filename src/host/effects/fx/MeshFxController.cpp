#include "host/effects/fx/MeshFxController.h"

#include <map>

namespace gamehost {
namespace {

/// Colours and numbers go into the block at once; vectors start from the material and go in at the end.
struct BlockSink {
    const Material& material;
    PropertyBlock block;
    std::map<std::string, Vector4, std::less<>> vectors;

    Vector4 GetVector(const std::string& name) {
        const auto known = vectors.find(name);
        return known != vectors.end() ? known->second : vectors[name] = material.GetVector(name);
    }
    void SetVector(const std::string& name, Vector4 vector) { vectors[name] = vector; }
    void SetColor(const std::string& name, Color color) { block.SetColor(name, color); }
    void SetFloat(const std::string& name, float value) { block.SetFloat(name, value); }
};

}  // namespace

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
    const float t = clock.Tick();
    if (!meshRenderer) return;
    const auto& materials = meshRenderer->SharedMaterials;
    if (materials.empty()) return;
    MatIndex = std::clamp(MatIndex, 0, static_cast<int>(materials.size()) - 1);
    if (!materials[MatIndex]) return;
    BlockSink sink{*materials[MatIndex]};
    ApplyFxProperties(properties, t, sink);
    for (const auto& [name, vector] : sink.vectors) sink.block.SetVector(name, vector);
    meshRenderer->Properties = std::move(sink.block);
}

}  // namespace gamehost
