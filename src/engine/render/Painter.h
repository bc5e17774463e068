#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/DrawItem.h"
#include "engine/render/ShaderSource.h"

namespace gamehost {

class GlProgram;
class RenderTexture;
class Shader;

/// Turns draw items into calls of the graphics context, at once, for one view of one target. No script may run
/// while one exists.
class Painter {
public:
    Painter(RenderTexture& target, PixelRect viewport, const Matrix4& viewProjection);
    /// Over the whole target; by default the items are in clip space.
    explicit Painter(RenderTexture& target, const Matrix4& viewProjection = Matrix4(1));

    void ClearColor(Color color);
    void ClearDepth();
    /// A `replacement` takes the place of the material's shader.
    void Draw(const DrawItem& item, Shader* replacement = nullptr);

    /// Since the process started.
    static std::int64_t DrawCallCount() { return s_drawCalls; }

private:
    void DrawPass(const DrawItem& item, Shader& shader, int pass);
    void SetUniforms(const DrawItem& item, const Shader& shader, const GlProgram& program) const;
    PropertyBlock::Value ValueOf(std::string_view name, const DrawItem& item, const Shader& shader) const;
    void ClearViewport(unsigned buffers) const;
    void BindTarget() const;

    static inline std::int64_t s_drawCalls = 0;

    unsigned m_framebuffer;
    PixelRect m_viewport;
    Matrix4 m_viewProjection;
};

}  // namespace gamehost
