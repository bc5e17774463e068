/*
 * Records which parts of a graphic are stale and makes them again on demand. Setters and scene
 * events set flags and tell the canvas that last listed the graphic, in `m_listedBy`, whether its
 * list, meshes or batches are out of date. `Rebuild` later makes the mesh and the material
 * independently, running the object's modifiers over each. Tint, clipping and culling stay out of
 * the mesh, so changing them costs new batches but no new mesh.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicModifier.h"
#include "engine/ui/layout/Layout.h"

namespace gamehost {

void Graphic::SetColor(Color color) {
    if (std::exchange(m_color, color) != color) SetVerticesDirty();
}

Handle<Material> Graphic::GetMaterial() const {
    return m_material ? m_material : DefaultMaterial();
}

Handle<Material> Graphic::DefaultMaterial() const {
    return Material::Default("UI/Default");
}

void Graphic::SetMaterial(const Handle<Material>& material) {
    m_material = material;
    SetMaterialDirty();
}

void Graphic::FadeTint(Color tint, float seconds) {
    // A fade still under way would go on overwriting the new tint.
    m_fade.Stop();
    m_tintGoal = tint;
    // Written so that NaN also counts as no time. A graphic that is not running takes the tint at
    // once.
    if (!(seconds > 0) || tint == m_tint || !IsActiveAndEnabled() || !Owner().IsActiveInHierarchy())
        return SetTint(tint);
    m_fade = StartRoutine(Fade(seconds));
}

Routine Graphic::Fade(float seconds) {
    const Color from = m_tint;
    // The first step already counts the current frame. With 0.1 seconds and frames of 0.04 the mix
    // is 40%, then 80%, then the goal itself.
    for (float elapsed = Time::UnscaledDelta(); elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        SetTint(Color::Mix(from, m_tintGoal, elapsed / seconds));
        co_await NextFrame{};
    }
    SetTint(m_tintGoal);
}

void Graphic::SetTint(Color tint) {
    if (std::exchange(m_tint, tint) != tint) MarkBatchesStale();
}

void Graphic::SetClipRect(const Rect& rect, bool valid) {
    const auto clip = valid ? std::optional(rect) : std::nullopt;
    if (std::exchange(m_clipRect, clip) != clip) MarkBatchesStale();
}

void Graphic::SetClipSoftness(Vector2 softness) {
    // Without a rectangle softness has no effect, and setting one later marks the batches anyway.
    if (std::exchange(m_clipSoftness, softness) != softness && m_clipRect) MarkBatchesStale();
}

void Graphic::Cull(const Rect& rect, bool valid) {
    // Cleared before the rectangle is read below, which arms the notice of the next move.
    m_moved = false;
    const bool culled = !valid || !Upright(rect).Overlaps(RootCanvasRect());
    if (std::exchange(m_culled, culled) != culled) MarkBatchesStale();
}

void Graphic::ReleaseClip() {
    // Goes first: dropping a rectangle marks the batches, so the softness can then be reset
    // silently.
    SetClipRect({}, false);
    m_clipSoftness = {};
    if (std::exchange(m_culled, false)) MarkBatchesStale();
}

std::optional<ClipArea> Graphic::OwnClip() const {
    if (!m_clipRect) return std::nullopt;
    return ClipArea{*m_clipRect, m_clipSoftness};
}

Rect Graphic::RootCanvasRect() const {
    // Reading the world matrix is also what makes it hear of its next move.
    const Canvas* canvas = GetCanvas();
    return canvas ? GetRectTransform().BoundsIn(canvas->Root().GetTransform()) : GetRect();
}

const Geometry& Graphic::CurrentMesh() {
    const Canvas* canvas = GetCanvas();
    Rebuild(canvas ? canvas->ScaleFactor() : 1);
    return m_mesh;
}

void Graphic::SetVerticesDirty() {
    RefreshGeometry();
    if (IsActiveAndEnabled()) VerticesDirtied();
}

void Graphic::RefreshGeometry() {
    // The flag is kept even while no canvas lists the graphic, so the change is not lost.
    m_meshStale = true;
    if (m_listedBy) m_listedBy->Content().MarkMeshesStale();
}

void Graphic::SetMaterialDirty() {
    m_materialStale = true;
    if (m_listedBy) m_listedBy->Content().MarkMeshesStale();
}

void Graphic::SetLayoutDirty() {
    Layout::MarkDirty(Owner());
    if (IsActiveAndEnabled()) LayoutDirtied();
}

void Graphic::MarkBatchesStale() const {
    if (m_listedBy) m_listedBy->Content().MarkBatchesStale();
}

void Graphic::Describe(Fields& fields) {
    UIComponent::Describe(fields);
    fields("Color", m_color);
    fields("Material", m_material);
    fields("Maskable", m_maskable);
    fields("RaycastTarget", RaycastTarget);
}

void Graphic::OnFieldsChanged() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::OnEnable() {
    Canvas::MarkHierarchyChanged(Owner());
    // Qualified, so that an override in a derived class does not run from here.
    Graphic::OnFieldsChanged();
}

void Graphic::OnDisable() {
    // No time means that a running fade ends at its goal instead of stopping halfway.
    FadeTint(m_tintGoal, 0);
    // The handle is emptied as well, so later changes no longer reach a canvas that has dropped
    // the graphic.
    if (const auto canvas = std::exchange(m_listedBy, {})) canvas->Content().MarkListStale();
    SetLayoutDirty();
}

void Graphic::OnResized() {
    m_moved = true;
    SetLayoutDirty();
    SetVerticesDirty();
}

void Graphic::OnMoved() {
    m_moved = true;
    // The mesh is in local space and survives a move.
    MarkBatchesStale();
}

void Graphic::OnAncestryChanged() {
    m_moved = true;
    if (const auto canvas = std::exchange(m_listedBy, {})) canvas->Content().MarkListStale();
    if (IsActiveAndEnabled()) Canvas::MarkHierarchyChanged(Owner());
}

void Graphic::Rebuild(float scaleFactor) {
    // The built factor starts at 0, so the first real factor counts as a change.
    if (std::exchange(m_builtScaleFactor, scaleFactor) != scaleFactor) m_meshStale = true;
    if (!m_meshStale && !m_materialStale) return;
    const auto modifiers = Owner().GetComponents<GraphicModifier>();
    const auto applies = [](const Handle<GraphicModifier>& modifier) { return modifier && modifier->Applies(); };

    // The flag falls before the work begins, so a `SetVerticesDirty` raised while the mesh is
    // being made holds for the next pass.
    if (std::exchange(m_meshStale, false)) {
        m_mesh.Clear();
        PopulateMesh(m_mesh);
        for (const auto& modifier : modifiers)
            if (applies(modifier)) modifier->ModifyMesh(m_mesh);
    }
    if (std::exchange(m_materialStale, false)) {
        m_modifiedMaterial = GetMaterial();
        for (const auto& modifier : modifiers)
            if (applies(modifier)) m_modifiedMaterial = modifier->ModifyMaterial(m_modifiedMaterial);
    }
}

Handle<Material> Graphic::DrawnMaterial() const {
    // Until the first rebuild there is no modified material to use.
    return m_modifiedMaterial ? m_modifiedMaterial : GetMaterial();
}

}  // namespace gamehost
