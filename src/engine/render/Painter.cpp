/*
 * Issues one indexed draw call for each shader pass of an item. `Draw` picks the shader and its
 * passes; `DrawPass` limits the index range, gets the program, then sets uniforms, target and
 * fixed state, in that order. Values come from the painter and the item first, then from property
 * blocks. State stays in the context after a draw, so each draw and clear first sets what it
 * depends on.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <GLES3/gl3.h>
#include <glm/matrix.hpp>

#include "engine/core/Time.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlProgram.h"

namespace gamehost {
namespace {

using Value = PropertyBlock::Value;

/// In the order of `BlendFactor`.
constexpr GLenum kBlendFactors[] = {GL_ZERO,
                                    GL_ONE,
                                    GL_DST_COLOR,
                                    GL_SRC_COLOR,
                                    GL_ONE_MINUS_DST_COLOR,
                                    GL_SRC_ALPHA,
                                    GL_ONE_MINUS_SRC_COLOR,
                                    GL_DST_ALPHA,
                                    GL_ONE_MINUS_DST_ALPHA,
                                    GL_SRC_ALPHA_SATURATE,
                                    GL_ONE_MINUS_SRC_ALPHA};

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// The nearest whole number from 0 to `max`.
int Choice(float number, int max) {
    // A negative number or NaN fails the comparison and gives 0. The cap comes before the
    // rounding, so a huge number cannot overflow the int: with a `max` of 10, 2.5 gives 3 and 99
    // gives 10.
    return number > 0 ? static_cast<int>(std::lround(std::min(number, static_cast<float>(max)))) : 0;
}

// The nearest source wins: the item's properties, the material, the shader's defaults, then the
// globals. Null means that none of them has the name. The item must have a material, which `Draw`
// has checked.
const Value* FindProperty(const DrawItem& item, const Shader& shader, std::string_view name) {
    const Value* value = item.properties ? item.properties->Find(name) : nullptr;
    if (!value) value = item.material->Find(name);
    if (!value) value = shader.Source().defaults.Find(name);
    return value ? value : Shader::Globals().Find(name);
}

void ApplyState(const DrawItem& item, const Shader& shader, const ShaderSource::Pass& pass) {
    // A setting tied to a property takes that property's first number when it is found, and
    // otherwise the value fixed in the shader.
    const auto read = [&](const ShaderSource::Setting& setting, int max) {
        const Value* value = setting.property.empty() ? nullptr : FindProperty(item, shader, setting.property);
        return value ? Choice(PropertyBlock::As<Vector4>(value).x, max) : setting.value;
    };

    // The table has 11 entries, so capping a property's number at 10 keeps the index inside it.
    constexpr int kLastFactor = std::size(kBlendFactors) - 1;
    const GLenum source = kBlendFactors[read(pass.sourceBlend, kLastFactor)];
    const GLenum target = kBlendFactors[read(pass.targetBlend, kLastFactor)];
    // One and zero would write the source colour unchanged, so blending is switched off for that
    // pair.
    Switch(GL_BLEND, source != GL_ONE || target != GL_ZERO);
    // Coverage adds up; it is not multiplied by itself.
    glBlendFuncSeparate(source, target, source == GL_SRC_ALPHA ? GL_ONE : source, target);

    const auto cull = static_cast<CullMode>(read(pass.cull, static_cast<int>(CullMode::Back)));
    Switch(GL_CULL_FACE, cull != CullMode::Off);
    glCullFace(cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // A model matrix that mirrors reverses the winding of its triangles: a scale of (-1, 1, 1) has
    // the determinant -1, and its front faces are then counter-clockwise. Without this, culling
    // would remove the wrong side.
    glFrontFace(glm::determinant(glm::mat3(item.model)) < 0 ? GL_CCW : GL_CW);

    const auto depth = static_cast<DepthMode>(read(pass.depth, static_cast<int>(DepthMode::Write)));
    Switch(GL_DEPTH_TEST, depth != DepthMode::Off);
    // Equal depth passes, so that a later pass over the same geometry can draw on top of an
    // earlier one that wrote depth.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == DepthMode::Write);

    const int mask = read(pass.colorMask, 15);
    // The bits run from red at 8 down to alpha at 1: 15 writes everything, 14 leaves alpha alone
    // and 8 writes only red.
    glColorMask(mask >> 3 & 1, mask >> 2 & 1, mask >> 1 & 1, mask & 1);
}

void SetUniform(const GlProgram::Uniform& uniform, const Value& value) {
    const auto vector = PropertyBlock::As<Vector4>(&value);
    switch (uniform.type) {
        case GL_FLOAT: return glUniform1f(uniform.location, vector.x);
        case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, &vector.x);
        case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, &vector.x);
        case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, &vector.x);
        case GL_BOOL: return glUniform1i(uniform.location, vector.x != 0);
        // `Choice` turns negatives into 0, so one call serves each sign: -2.6 gives 0 - 3 = -3.
        // The cap of 16,777,216 is the point up to which a float holds every whole number.
        case GL_INT: return glUniform1i(uniform.location, Choice(vector.x, 1 << 24) - Choice(-vector.x, 1 << 24));
        case GL_FLOAT_MAT4: {
            const auto matrix = PropertyBlock::As<Matrix4>(&value);
            return glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &matrix[0].x);
        }
        default: return;
    }
}

// No texture is drawn as white. Preparing a render texture can leave another framebuffer and
// viewport bound, so the caller binds its own target afterwards.
void BindTexture(Texture* texture, int unit) {
    // The unit is chosen first because `Framebuffer` may itself bind the texture while it is being
    // built, which would otherwise disturb the unit used before.
    glActiveTexture(GL_TEXTURE0 + unit);
    // One that was never drawn into is cleared by its first use as a target.
    if (auto* target = dynamic_cast<RenderTexture*>(texture)) target->Framebuffer(), target->TakeWindowPixels();
    (texture ? texture : Texture::White().Get())->Bind();
}

}  // namespace

// Asking for the framebuffer builds it on first use. Only its number is kept, so the target must
// not be released while the painter is in use.
Painter::Painter(RenderTexture& target, PixelRect viewport, const Matrix4& viewProjection)
    : m_framebuffer(target.Framebuffer()), m_viewport(viewport), m_viewProjection(viewProjection) {}

Painter::Painter(RenderTexture& target, const Matrix4& viewProjection)
    : Painter(target, {0, 0, target.Width(), target.Height()}, viewProjection) {}

void Painter::ClearColor(Color color) {
    // A clear obeys the colour mask, and the last draw may have left some channels off.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    ClearViewport(GL_COLOR_BUFFER_BIT);
}

void Painter::ClearDepth() {
    // The depth mask limits a clear as well, and a pass that only tests depth leaves it off.
    glDepthMask(GL_TRUE);
    ClearViewport(GL_DEPTH_BUFFER_BIT);
}

void Painter::Draw(const DrawItem& item, Shader* replacement) {
    if (!item.geometry || !item.material) return;
    Shader* shader = replacement ? replacement : item.material->GetShader().Get();
    // An item may ask for a single pass by number; one beyond the shader's count draws nothing.
    for (int pass = 0; shader && pass < shader->PassCount(); ++pass)
        if (item.pass == DrawItem::kAll || item.pass == pass) DrawPass(item, *shader, pass);
}

void Painter::DrawPass(const DrawItem& item, Shader& shader, int pass) {
    // A negative start leaves nothing to draw. With 36 indices and a start of 30, 6 are available,
    // and a request for 12 is cut to 6.
    const int available = item.firstIndex < 0 ? 0 : item.geometry->IndexCount() - item.firstIndex;
    const int count = item.indexCount == DrawItem::kAll ? available : std::min(item.indexCount, available);
    if (count <= 0) return;

    // The keywords are the material's even when a replacement shader is drawn, and whether the
    // item has a clip also takes part in the choice of program.
    const GlProgram* program = shader.Program(pass, item.material->Keywords(), item.clip.has_value());
    if (!program || !item.geometry->Bind()) return;

    glUseProgram(program->Name());
    SetUniforms(item, shader, *program);
    // This has to follow the uniforms, since binding a render texture for one of them may have
    // switched the framebuffer and the viewport.
    BindTarget();
    ApplyState(item, shader, shader.Source().passes[pass]);
    // With an index buffer bound, the last argument is an offset in bytes and not an address: a
    // start of 6 becomes 24.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, std::bit_cast<void*>(item.firstIndex * sizeof(GLuint)));
    ++s_drawCalls;
}

void Painter::SetUniforms(const DrawItem& item, const Shader& shader, const GlProgram& program) const {
    // Samplers take units from 0 upwards in the order of the uniforms; other uniforms take none.
    int unit = 0;
    for (const GlProgram::Uniform& uniform : program.Uniforms()) {
        const Value value = ValueOf(uniform.name, item, shader);
        if (uniform.type == GL_SAMPLER_2D) {
            BindTexture(PropertyBlock::As<Handle<Texture>>(&value).Get(), unit);
            glUniform1i(uniform.location, unit++);
        } else {
            SetUniform(uniform, value);
        }
    }
}

// The names built in here go before properties of the same name. Without a clip, `uClipRect` falls
// through to the properties and ends as zero when they lack it.
Value Painter::ValueOf(std::string_view name, const DrawItem& item, const Shader& shader) const {
    if (name == "uModel") return item.model;
    if (name == "uViewProjection") return m_viewProjection;
    if (name == "uModelViewProjection") return m_viewProjection * item.model;
    if (name == "uClipRect" && item.clip) return Vector4(item.clip->Min(), item.clip->Max());
    if (name == "uClipSoftness") return Vector4(item.clipSoftness, 0, 0);
    if (name == "uTime") return Vector4(Time::Now(), 0, 0, 0);
    if (name == "uSceneTime") return Vector4(Time::SinceSceneLoad(), 0, 0, 0);
    if (name == "uViewportSize") return Vector4(m_viewport.width, m_viewport.height, 0, 0);
    // The item's own texture goes before a `_MainTex` in its properties or its material.
    if (name == "_MainTex" && item.texture) return Handle<Texture>(item.texture);

    if (const Value* value = FindProperty(item, shader, name)) return *value;
    // Scale 1 and offset 0 leave texture coordinates as they are, while zeros would draw them all
    // together into one point.
    if (name.ends_with("_ST")) return Vector4(1, 1, 0, 0);
    return Vector4{};
}

void Painter::ClearViewport(unsigned buffers) const {
    BindTarget();
    // `glClear` ignores the viewport but keeps to the scissor, which confines it to this view. The
    // test is switched off again because draws do not set it and would be cut.
    glScissor(m_viewport.x, m_viewport.y, m_viewport.width, m_viewport.height);
    glEnable(GL_SCISSOR_TEST);
    glClear(buffers);
    glDisable(GL_SCISSOR_TEST);
}

void Painter::BindTarget() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(m_viewport.x, m_viewport.y, m_viewport.width, m_viewport.height);
}

}  // namespace gamehost
