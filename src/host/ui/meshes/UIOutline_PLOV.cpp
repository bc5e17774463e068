/*
 * Keeps the outline fields, the graphic's material and the grown mesh in step. Refresh writes the
 * fields through WriteToMaterial and marks mesh and material dirty, while OnFrame catches colours
 * and widths written straight to the fields. ModifyMesh first hands the texture size to the
 * material, then lets Grow widen each triangle. The default shader, its material and the triangle
 * buffer are static, so instances share them, and a graphic leaves the shared material as soon as
 * a value differs from it.
 */
#include "host/ui/meshes/UIOutline_PLOV.h"

#include <limits>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace gamehost {
namespace {

bool Near(Vector4 a, Vector4 b) {
    const Vector4 apart = a - b;
    return glm::dot(apart, apart) < 1e-5f * 1e-5f;
}

// The tolerance grows with the values, about 2.5e-6 for values near 2.5. The tiny floor lets two
// zeros count as equal, since 0 < 0 would fail.
bool Near(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(a - b) < tolerance;
}

/// The texture step along an edge per unit of its length; none along an edge without length.
Vector2 StepAlong(Vector2 edge, Vector2 uvStep) {
    const float length = glm::length(edge);
    return length > 1e-5f ? uvStep / length : Vector2();
}

}  // namespace

void UIOutline_PLOV::FindDefaultShader() {
    // Once found, the shader is kept; while it is not, each call looks again and the shared
    // material stays null.
    if (s_defaultShader) return;
    s_defaultShader = Shader::Find("UI/PLOV_Outline");
    if (s_defaultShader) s_defaultMaterial = Asset::New<Material>(s_defaultShader);
}

void UIOutline_PLOV::OnEnable() {
    // Before start, so that the graphic never draws the toolkit's shared material with an outlined mesh.
    FindDefaultShader();
    // Brings back the width that OnDisable put aside, replacing any width written in between; -1
    // means it was never disabled.
    if (m_lastWidth != -1) OutlineWidth = m_lastWidth;
    const auto graphic = GetGraphic();
    if (graphic && !graphic->AssignedMaterial() && s_defaultMaterial) graphic->SetMaterial(s_defaultMaterial);
    Refresh();
    GraphicModifier::OnEnable();
}

void UIOutline_PLOV::OnStart() {
    FindDefaultShader();
    // The field is static, so the first instance to start settles the shader for all unless it was
    // set before.
    if (!SharedShader) SharedShader = s_defaultShader;
    if (!SharedShader) return;
    ValidateMaterial();
    const auto graphic = GetGraphic();
    // Grow stores the texture box in the second and third texture coordinates, which the canvas
    // passes to the shader only when these channels are on.
    if (Canvas* canvas = graphic ? graphic->GetCanvas() : nullptr)
        canvas->AdditionalShaderChannels |= kShaderChannelTexCoord1 | kShaderChannelTexCoord2;
    // ValidateMaterial may have put another material on the graphic, which does not hold the field
    // values yet.
    Refresh();
}

void UIOutline_PLOV::OnFrame() {
    const auto graphic = GetGraphic();
    const Handle<Material> material = graphic ? graphic->AssignedMaterial() : nullptr;
    if (!material) return;
    // Meshes are made only when a picture is wanted, so the texture is not left to the mesh to notice.
    HandOverRatio();
    // Asked for again because HandOverRatio may have replaced the shared material with an own one.
    const Material& drawn = *graphic->AssignedMaterial();
    // Only colour and width are compared; GaussianWidth and GaussianPower reach the material with
    // the next Refresh.
    if (!Near(drawn.GetColor("_OutlineColor").Vector(), OutlineColor.Vector()) ||
        static_cast<int>(drawn.GetFloat("_OutlineWidth")) != OutlineWidth)
        Refresh();
}

void UIOutline_PLOV::OnDisable() {
    // Saved before it is zeroed. A value other than -1 also keeps Applies true, so the mesh is
    // still rewritten, with no growth.
    m_lastWidth = OutlineWidth;
    OutlineWidth = 0;
    GraphicModifier::OnDisable();
}

void UIOutline_PLOV::OnDestroy() {
    const auto graphic = GetGraphic();
    // Only the own or the shared material is taken off the graphic; one that came through Mat
    // stays. This happens before the own one is destroyed, so that the graphic is not left holding
    // it.
    const bool ours =
        graphic && graphic->AssignedMaterial() &&
        (graphic->AssignedMaterial() == m_ownMaterial || graphic->AssignedMaterial() == s_defaultMaterial);
    if (ours && !graphic->IsDying()) graphic->SetMaterial(nullptr);
    if (const auto own = std::exchange(m_ownMaterial, {})) own->DestroyNow();
}

void UIOutline_PLOV::SetColor(std::string_view colorHex) {
    const std::string text = colorHex.starts_with('#') ? std::string(colorHex) : "#" + std::string(colorHex);
    if (const auto color = Color::Parse(text)) OutlineColor = *color;
}

void UIOutline_PLOV::SetColor(float r, float g, float b, float a) {
    OutlineColor = {r, g, b, a};
    Refresh();
}

void UIOutline_PLOV::SetWidth(int width) {
    OutlineWidth = std::clamp(width, 0, 12);
    Refresh();
}

void UIOutline_PLOV::SetGaussianWidth(float width) {
    GaussianWidth = std::clamp(width, 0.0f, 2.5f);
    Refresh();
}

void UIOutline_PLOV::SetGaussianPower(float power) {
    GaussianPower = std::clamp(power, 0.0f, 10.0f);
    Refresh();
}

void UIOutline_PLOV::Refresh() {
    const auto graphic = GetGraphic();
    if (!graphic || !graphic->AssignedMaterial()) return;
    SetMaterialColor("_OutlineColor", OutlineColor);
    SetMaterialInt("_OutlineWidth", OutlineWidth);
    SetMaterialFloat("_GaussianWidth", GaussianWidth);
    SetMaterialFloat("_GaussianPower", GaussianPower);
    // Only notes a changed texture size; HandOverRatio writes it later, from the next frame or
    // mesh.
    RefreshRatio();
    graphic->SetVerticesDirty();
    graphic->SetMaterialDirty();
}

Handle<Material> UIOutline_PLOV::GetMaterial() const {
    const auto graphic = GetGraphic();
    return graphic ? graphic->GetMaterial() : nullptr;
}

void UIOutline_PLOV::SetMaterial(const Handle<Material>& material) {
    const auto graphic = GetGraphic();
    if (!graphic || material == s_defaultMaterial) return;
    graphic->SetMaterial(material);
    // Remembered so that ValidateMaterial chooses it again at start. With null, Mat is cleared and
    // Refresh returns at once.
    Mat = material;
    Refresh();
}

void UIOutline_PLOV::ValidateMaterial() {
    const auto graphic = GetGraphic();
    if (!graphic) return;
    if (Mat)
        graphic->SetMaterial(Mat);
    else if (SharedShader && SharedShader != s_defaultShader)
        Own(Asset::New<Material>(SharedShader));
    else
        graphic->SetMaterial(s_defaultMaterial);
}

void UIOutline_PLOV::Own(Handle<Material> material) {
    // Sparing the same handle lets a material be passed in twice without being destroyed.
    if (m_ownMaterial && m_ownMaterial != material) m_ownMaterial->DestroyNow();
    m_ownMaterial = std::move(material);
    // The graphic is not checked here, so callers must have made sure that there is one.
    GetGraphic()->SetMaterial(m_ownMaterial);
}

// `holds` tells whether the shared material already has the value, `write` stores it. If the
// shared one has width 1, writing 1 changes nothing, while writing 3 first gives the graphic its
// own material, which then takes the 3. Any other material is written directly, even one that came
// through Mat.
template <class Holds, class Write>
void UIOutline_PLOV::WriteToMaterial(Holds holds, Write write) {
    const auto graphic = GetGraphic();
    if (!graphic || !graphic->AssignedMaterial()) return;
    if (graphic->AssignedMaterial() == s_defaultMaterial) {
        if (holds(*s_defaultMaterial)) return;
        Own(Asset::New<Material>(s_defaultShader));
        RefreshRatio();
    }
    // Read afresh, since Own may just have changed it.
    write(*graphic->AssignedMaterial());
}

void UIOutline_PLOV::SetMaterialColor(std::string_view name, Color value) {
    WriteToMaterial([&](const Material& m) { return Near(m.GetColor(name).Vector(), value.Vector()); },
                    [&](Material& m) { m.SetColor(name, value); });
}

void UIOutline_PLOV::SetMaterialInt(std::string_view name, int value) {
    WriteToMaterial([&](const Material& m) { return static_cast<int>(m.GetFloat(name)) == value; },
                    [&](Material& m) { m.SetFloat(name, static_cast<float>(value)); });
}

void UIOutline_PLOV::SetMaterialFloat(std::string_view name, float value) {
    WriteToMaterial([&](const Material& m) { return Near(m.GetFloat(name), value); },
                    [&](Material& m) { m.SetFloat(name, value); });
}

void UIOutline_PLOV::SetMaterialVector(std::string_view name, Vector4 value) {
    WriteToMaterial([&](const Material& m) { return Near(m.GetVector(name), value); },
                    [&](Material& m) { m.SetVector(name, value); });
}

void UIOutline_PLOV::RefreshRatio() {
    const auto graphic = GetGraphic();
    if (!graphic) return;
    Handle<Texture> texture = graphic->MainTexture();
    // A graphic without a texture of its own falls back to the material's; with neither, the last
    // ratio stays.
    if (!texture && graphic->AssignedMaterial()) texture = graphic->AssignedMaterial()->MainTexture();
    if (!texture) return;
    // A texture of 256 by 128 gives (256, 128, 1, 1).
    const Vector4 ratio(texture->Size(), 1, 1);
    if (Near(ratio, m_uvRatio)) return;
    m_uvRatio = ratio;
    m_ratioDirty = true;
}

void UIOutline_PLOV::HandOverRatio() {
    const auto graphic = GetGraphic();
    if (!graphic || !graphic->AssignedMaterial()) return;
    RefreshRatio();
    // A new material lacks the ratio even when the texture is the same. This also covers a 64 by
    // 64 texture, which equals the starting value of m_uvRatio and so is never noted as a change.
    if (graphic->AssignedMaterial() != m_ratioMaterial) m_ratioDirty = true;
    if (!std::exchange(m_ratioDirty, false)) return;
    SetMaterialVector("_MainTexRatio", m_uvRatio);
    // Recorded after the write, which may itself swap the shared material for an own one; the old
    // handle would cause another handover.
    m_ratioMaterial = graphic->AssignedMaterial();
    graphic->SetMaterialDirty();
}

void UIOutline_PLOV::ModifyMesh(Geometry& mesh) {
    // A label knows its glyphs' texture first here, and the picture being made must already sample by its size.
    HandOverRatio();
    mesh.GetTriangles(s_triangles);
    for (std::size_t i = 0; i + 3 <= s_triangles.size(); i += 3) Grow(std::span(s_triangles).subspan(i, 3));
    mesh.SetTriangles(s_triangles);
}

// For corners (0,0), (0,10), (10,10) with texture coordinates from 0 to 1 and a width of 2, the
// steps are 0.1 per unit. Corner (10,10) moves to (12,12) with coordinates 1.2, and (0,0) moves to
// (-2,-2) with -0.2. The stored box stays 0 to 1.
void UIOutline_PLOV::Grow(std::span<Vertex> triangle) const {
    const Vector2 p1(triangle[0].position), p2(triangle[1].position), p3(triangle[2].position);
    const Vector2 centre = (glm::min(glm::min(p1, p2), p3) + glm::max(glm::max(p1, p2), p3)) / 2.0f;

    // The edge that runs more along x carries the texture's x step, the other one its y step.
    const Vector2 d1 = p2 - p1, d2 = p3 - p2;
    const Vector2 u1 = triangle[1].uv - triangle[0].uv, u2 = triangle[2].uv - triangle[1].uv;
    const bool firstAlongX = std::abs(Normalized(d1).x) > std::abs(Normalized(d2).x);
    const Vector2 edgeX = firstAlongX ? d1 : d2, edgeY = firstAlongX ? d2 : d1;
    // The sign turns the step into one per unit of rising x, whichever way the edge runs: an edge
    // of -10 with a texture change of -1 still gives 0.1.
    const Vector2 stepX = StepAlong(edgeX, firstAlongX ? u1 : u2) * (edgeX.x > 0 ? 1.0f : -1.0f);
    const Vector2 stepY = StepAlong(edgeY, firstAlongX ? u2 : u1) * (edgeY.y > 0 ? 1.0f : -1.0f);

    // Measured before the loop below moves the coordinates, so the box covers only the original
    // content.
    const Vector2 boxMin = glm::min(glm::min(triangle[0].uv, triangle[1].uv), triangle[2].uv);
    const Vector2 boxMax = glm::max(glm::max(triangle[0].uv, triangle[1].uv), triangle[2].uv);
    const auto width = static_cast<float>(OutlineWidth);
    for (Vertex& vertex : triangle) {
        // Each corner moves away from the middle of the triangle's box, so both triangles of an
        // upright quad grow alike and still meet.
        const float ox = vertex.position.x > centre.x ? width : -width;
        const float oy = vertex.position.y > centre.y ? width : -width;
        vertex.position.x += ox;
        vertex.position.y += oy;
        vertex.uv += stepX * ox + stepY * oy;
        vertex.uv1 = {boxMin, 0, 0};
        vertex.uv2 = {boxMax, 0, 0};
    }
}

void UIOutline_PLOV::Describe(Fields& fields) {
    GraphicModifier::Describe(fields);
    fields("OutlineColor", OutlineColor);
    fields("OutlineWidth", OutlineWidth);
    fields("GaussianWidth", GaussianWidth);
    fields("GaussianPower", GaussianPower);
    fields("Mat", Mat);
}

}  // namespace gamehost
