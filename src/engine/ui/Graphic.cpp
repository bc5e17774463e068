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
    m_fade.Stop();
    m_tintGoal = tint;
    if (!(seconds > 0) || tint == m_tint || !IsActiveAndEnabled() || !Owner().IsActiveInHierarchy())
        return SetTint(tint);
    m_fade = StartRoutine(Fade(seconds));
}

Routine Graphic::Fade(float seconds) {
    const Color from = m_tint;
    for (float elapsed = Time::UnscaledDelta(); elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        SetTint(Color::Mix(from, m_tintGoal, elapsed / seconds));
        co_await NextFrame{};
    }
    SetTint(m_tintGoal);
}

void Graphic::SetTint(Color tint) {
    if (std::exchange(m_tint, tint) != tint) MarkBatchesStale();
}

void Graphic::SetOwnClip(const std::optional<ClipArea>& clip) {
    if (std::exchange(m_ownClip, clip) != clip) MarkBatchesStale();
}

const Geometry& Graphic::CurrentMesh() {
    const Canvas* canvas = GetCanvas();
    Rebuild(canvas ? canvas->ScaleFactor() : 1);
    return m_mesh;
}

void Graphic::SetVerticesDirty() {
    m_meshStale = true;
    if (m_listedBy) m_listedBy->Content().MarkMeshesStale();
    if (IsActiveAndEnabled()) VerticesDirtied();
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
    Graphic::OnFieldsChanged();
}

void Graphic::OnDisable() {
    FadeTint(m_tintGoal, 0);
    if (const auto canvas = std::exchange(m_listedBy, {})) canvas->Content().MarkListStale();
    SetLayoutDirty();
}

void Graphic::OnResized() {
    SetLayoutDirty();
    SetVerticesDirty();
}

void Graphic::OnMoved() {
    MarkBatchesStale();
}

void Graphic::OnAncestryChanged() {
    if (const auto canvas = std::exchange(m_listedBy, {})) canvas->Content().MarkListStale();
    if (IsActiveAndEnabled()) Canvas::MarkHierarchyChanged(Owner());
}

void Graphic::Rebuild(float scaleFactor) {
    if (std::exchange(m_builtScaleFactor, scaleFactor) != scaleFactor) m_meshStale = true;
    if (!m_meshStale && !m_materialStale) return;
    const auto modifiers = Owner().GetComponents<GraphicModifier>();
    const auto applies = [](const Handle<GraphicModifier>& modifier) { return modifier && modifier->Applies(); };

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
    return m_modifiedMaterial ? m_modifiedMaterial : GetMaterial();
}

}  // namespace gamehost
