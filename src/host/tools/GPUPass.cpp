#include "host/tools/GPUPass.h"

#include "engine/core/EngineLog.h"
#include "engine/render/Painter.h"
#include "engine/render/Rendering.h"
#include "engine/render/Shader.h"

namespace gamehost {

Handle<Mesh> GPUPass::CreateScreenAlignedQuadMesh() {
    const auto mesh = Asset::New<Mesh>();
    mesh->SetName("ScreenAlignedQuad");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    mesh->SetUv({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    mesh->SetTriangles({0, 2, 1, 1, 2, 3});
    return mesh;
}

void GPUPass::CreateMaterialFromShaderPath(std::string_view shaderPath) {
    if (const auto shader = Shader::Find(shaderPath)) bindMat = Asset::New<Material>(shader);
}

void GPUPass::RenderingOnce(const Handle<RenderTexture>& renderTarget,
                            const std::function<void(const Handle<RenderTexture>&)>& onFinishDrawFunction) {
    if (!renderTarget) return EngineLog::Error("GPUPass Rendering Failed! render target is null");
    if (!bindMat) return EngineLog::Error("GPUPass Rendering Failed! material is null");
    if (DrawingMesh) {
        Painter painter(*renderTarget);
        painter.Draw({.geometry = &DrawingMesh->GetGeometry(), .material = bindMat.Get(), .pass = passIndex});
    } else {
        gamehost::Rendering::Blit(bindMat->MainTexture().Get(), *renderTarget, bindMat.Get(), passIndex);
    }
    if (onFinishDrawFunction) onFinishDrawFunction(renderTarget);
}

}  // namespace gamehost
