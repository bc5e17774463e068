/*
 * Draws and waits, once through the engine and once with bare GL, so that the two can be timed
 * against each other. The constructor sets the state that `Draw` relies on, so nothing else may
 * change the framebuffer, program, blending or texture between the two.
 */
#include "BareQuads.h"

#include <GLES3/gl3.h>

#include "engine/core/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/render/gl/GlProgram.h"
#include "support/Frames.h"

namespace gamehost::bench {

void DrawFrame() {
    test::StepFrames();
    Rendering::DrawFrame();
    glFinish();
}

BareQuads::BareQuads(Texture& texture)
    : m_target(Asset::New<RenderTexture>(Screen::Width(), Screen::Height())),
      m_program(*GlProgram::Link(
          R"(#version 300 es
        layout(location = 0) in vec4 position; layout(location = 1) in vec4 color; layout(location = 2) in vec2 uv;
        out vec4 tint; out vec2 at;
        void main() { gl_Position = position; tint = color; at = uv; })",
          R"(#version 300 es
        precision highp float;
        uniform sampler2D atlas; in vec4 tint; in vec2 at; out vec4 result;
        void main() { result = texture(atlas, at) * tint; })")) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_target->Framebuffer());
    glViewport(0, 0, Screen::Width(), Screen::Height());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(m_program->Name());
    glActiveTexture(GL_TEXTURE0);
    // The shader's `atlas` is never assigned and a sampler uniform starts at 0, hence unit 0.
    texture.Bind();
}

// Defined here, where GlProgram is complete, as the `unique_ptr` needs to delete it.
BareQuads::~BareQuads() = default;

void BareQuads::Draw(const Geometry& quads) {
    glClear(GL_COLOR_BUFFER_BIT);
    quads.Bind();
    glDrawElements(GL_TRIANGLES, quads.IndexCount(), GL_UNSIGNED_INT, nullptr);
    glFinish();
}

}  // namespace gamehost::bench
