#include "BareQuads.h"

#include <GLES3/gl3.h>

#include "engine/core/Screen.h"
#include "engine/render/Geometry.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlProgram.h"

namespace gamehost::bench {

void DrawBareQuads(benchmark::State& state, const Geometry& quads, Texture& texture) {
    const auto target = Asset::New<RenderTexture>(Screen::Width(), Screen::Height());
    glBindFramebuffer(GL_FRAMEBUFFER, target->Framebuffer());
    glViewport(0, 0, Screen::Width(), Screen::Height());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    const auto program = GlProgram::Link(
        R"(#version 300 es
        layout(location = 0) in vec4 position; layout(location = 1) in vec4 color; layout(location = 2) in vec2 uv;
        out vec4 tint; out vec2 at;
        void main() { gl_Position = position; tint = color; at = uv; })",
        R"(#version 300 es
        precision highp float;
        uniform sampler2D atlas; in vec4 tint; in vec2 at; out vec4 result;
        void main() { result = texture(atlas, at) * tint; })");
    glUseProgram((*program)->Name());
    glActiveTexture(GL_TEXTURE0);
    texture.Bind();

    quads.Bind();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, quads.IndexCount(), GL_UNSIGNED_INT, nullptr);
        glFinish();
    }
}

}  // namespace gamehost::bench
