/*
 * Makes what a sorting canvas draws in three steps: the list of graphics, their meshes, and the
 * batches joined from them. Each step has a stale flag and does nothing while it is clear. Both
 * build methods bring the list up to date first, and Submit draws the batches last built.
 */
#include "engine/ui/CanvasContent.h"

#include "engine/core/Guard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace gamehost {
namespace {

// Rounds only the origin, counted in pixels from the root's corner. With a scale of 2 and the
// corner at -100, an x of 10.3 is 220.6 pixels in, rounds to 221 and becomes 10.5.
void SnapToPixels(Matrix4& toRoot, const Canvas& root) {
    if (root.Mode() == RenderMode::World) return;
    const Vector2 corner = root.GetRect().Min();
    const float scale = root.ScaleFactor();
    const Vector2 snapped = glm::round((Vector2(toRoot[3]) - corner) * scale) / scale + corner;
    toRoot[3] = Vector4(snapped, toRoot[3].z, 1);
}

}  // namespace

// A group above a nested sorter marks only the outer sorter's content when it changes. This canvas
// notices by comparing the inherited effect with the one its list was made with.
void CanvasContent::UpdateList() {
    const SceneObject& object = m_canvas.Owner();
    const auto inherited = object.Parent() ? CanvasGroup::EffectOn(*object.Parent()) : CanvasGroup::Effect();
    if (std::exchange(m_inherited, inherited) != inherited) MarkListStale();
    if (!std::exchange(m_listStale, false)) return;

    ++s_rebuildCount;
    m_entries.clear();
    m_nestedSorters.clear();
    Collect(object, {.effect = inherited});
}

// `above` is passed by value, so what one child adds does not reach its siblings.
void CanvasContent::Collect(const SceneObject& object, Entry above) {
    if (!object.IsActiveInHierarchy()) return;
    // A disabled nested canvas hides its whole branch. One that overrides sorting has content of
    // its own and is only noted, while any other has its graphics listed here.
    if (const auto nested = object.GetComponent<Canvas>(); nested && &object != &m_canvas.Owner()) {
        if (!nested->IsActiveAndEnabled()) return;
        if (nested->OverridesSorting()) return m_nestedSorters.push_back(nested);
    }

    if (const auto* group = FindRunning<CanvasGroup>(object)) above.effect = group->After(above.effect);
    if (auto* graphic = FindRunning<Graphic>(object)) {
        graphic->m_listedBy = m_canvas;
        m_entries.push_back({graphic, above.mask, above.effect});
    }
    if (object.Children().empty()) return;
    // Set after the object's own graphic is listed, so a mask clips what is below it but not that
    // graphic.
    if (auto* mask = FindRunning<RectMask>(object)) above.mask = mask;
    for (const SceneObject* child : object.Children()) Collect(*child, above);
}

bool CanvasContent::BuildMeshes() {
    UpdateList();
    // Cleared before the work, so a mark made during a rebuild survives for the next call.
    if (!std::exchange(m_meshesStale, false)) return false;

    ++s_rebuildCount;
    const float scaleFactor = m_canvas.ScaleFactor();
    // By index: making a mesh may run anything.
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (Graphic* graphic = m_entries[i].graphic.Get()) Guard([&] { graphic->Rebuild(scaleFactor); });
    return true;
}

// Takes the meshes as they stand, so BuildMeshes has to run first for changed ones to show.
void CanvasContent::BuildBatches() {
    UpdateList();
    if (!std::exchange(m_batchesStale, false)) return;

    ++s_rebuildCount;
    const Canvas& root = m_canvas.Root();
    // Reading the matrix of a graphic is also what makes it hear of its next move.
    const Matrix4 worldToRoot = root.GetTransform().WorldToLocal();
    m_batches.Clear();
    for (const auto& [handle, mask, effect] : m_entries) {
        const Graphic* graphic = handle.Get();
        if (!graphic || graphic->IsCulled()) continue;
        // A group fades only the alpha: 0.5 under a group at 0.5 gives 0.25. At zero the graphic
        // is left out.
        const Color tint = graphic->Tint() * Color{1, 1, 1, effect.alpha};
        if (!(tint.a > 0)) continue;

        std::optional<ClipArea> clip = graphic->OwnClip();
        if (mask && graphic->IsMaskable()) clip = mask->Area().Within(clip);
        Matrix4 toRoot = worldToRoot * graphic->GetTransform().LocalToWorld();
        if (graphic->SnapsToPixels()) SnapToPixels(toRoot, root);
        m_batches.Add(graphic->m_mesh, toRoot, tint, {graphic->DrawnMaterial(), graphic->MainTexture(), clip});
    }
    m_batches.Finish();
}

// The batches are in the root's space, even for a nested canvas, hence the root's matrix.
void CanvasContent::Submit(DrawQueue& queue) const {
    m_batches.Submit(queue, m_canvas.Root().GetTransform().LocalToWorld());
}

}  // namespace gamehost
