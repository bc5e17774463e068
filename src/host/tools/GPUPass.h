#pragma once

#include <functional>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace gamehost {

/// Draws one pass of a material into a render texture: over the whole target, or as a mesh placed by no transform,
/// so that its coordinates are those of the target from -1 to 1. Main thread only.
class GPUPass {
public:
    /// None for the whole target.
    Handle<Mesh> DrawingMesh;
    Handle<Material> bindMat;
    int passIndex = 0;

    /// The unit square from (0, 0) to (1, 1), its texture coordinates the same.
    static Handle<Mesh> CreateScreenAlignedQuadMesh();

    /// A new material of that shader; nothing changes when there is no such shader.
    void CreateMaterialFromShaderPath(std::string_view shaderPath);
    /// Logs "GPUPass Rendering Failed! render target is null" or "... material is null" and draws nothing.
    void Rendering(const Handle<RenderTexture>& renderTarget) { RenderingOnce(renderTarget, {}); }
    /// Then calls `onFinishDrawFunction` with the target.
    void RenderingOnce(const Handle<RenderTexture>& renderTarget,
                       const std::function<void(const Handle<RenderTexture>&)>& onFinishDrawFunction);
};

}  // namespace gamehost
