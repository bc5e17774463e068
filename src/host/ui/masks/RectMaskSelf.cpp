/*
 * Works out one clip rectangle from the masks on and above an object and hands it, with a
 * softness, to a list of targets. Changes raise flags or report a hierarchy change, and the
 * recomputing is left to PerformClipping: it refreshes the outermost canvas, rebuilds a flagged
 * mask list, intersects the padded rectangles and sends on the result. Graphics are listed apart
 * from other clippables because they alone are culled as well.
 */
#include "host/ui/masks/RectMaskSelf.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace gamehost {
namespace {

// Climbs to the top without stopping at the first hit, so the last canvas found, the outermost,
// wins. Inactive objects are skipped, but the climb goes on past them.
Canvas* OuterCanvasOf(const SceneObject& object) {
    Canvas* outer = nullptr;
    for (const SceneObject* at = &object; at; at = at->Parent())
        if (at->IsActiveInHierarchy())
            if (const auto canvas = at->GetComponent<Canvas>()) outer = canvas.Get();
    return outer;
}

template <class T>
void AddOnce(std::vector<Handle<T>>& targets, T& target) {
    if (std::ranges::find(targets, Handle<T>(&target)) == targets.end()) targets.emplace_back(&target);
}

}  // namespace

void RectMaskSelf::SetPadding(Vector4 insets) {
    Padding = insets;
    Canvas::MarkHierarchyChanged(Owner());
}

void RectMaskSelf::SetSoftness(Vector2 softness) {
    // Cuts off the fraction and raises negatives to 0: (2.7, -3) becomes (2, 0).
    Softness = glm::max(glm::trunc(softness), 0.0f);
    Canvas::MarkHierarchyChanged(Owner());
}

Canvas* RectMaskSelf::OuterCanvas() {
    // The exchange compares the remembered version and stores the current one in a single step, so
    // a change drops the cached canvas and flags the mask list once.
    if (std::exchange(m_canvasVersion, Canvas::HierarchyVersion()) != Canvas::HierarchyVersion()) {
        m_Canvas = {};
        m_ShouldRecalculateClipRects = true;
    }
    if (!m_Canvas) m_Canvas = OuterCanvasOf(Owner());
    return m_Canvas.Get();
}

Rect RectMaskSelf::canvasRect() {
    return GetCanvasRect(GetRectTransform(), OuterCanvas());
}

Rect RectMaskSelf::rootCanvasRect() {
    const Canvas* canvas = OuterCanvas();
    if (canvas) return GetCanvasRect(GetRectTransform(), &canvas->Root());
    const auto corners = GetRectTransform().WorldCorners();
    return Rect::Between(corners[0], corners[2]);
}

Rect RectMaskSelf::GetCanvasRect(const RectTransform& t, const Canvas* c) {
    if (!c) return {};
    const Matrix4 toCanvas = c->GetTransform().WorldToLocal();
    const auto corners = t.WorldCorners();
    return Rect::Between(toCanvas * Vector4(corners[0], 1), toCanvas * Vector4(corners[2], 1));
}

void RectMaskSelf::GetRectMasksForClip(const Clipper& clipper, Masks& masks) {
    masks.clear();
    std::vector<Clipper*> clippers;
    std::vector<const Canvas*> canvases;
    for (const SceneObject* object = &clipper.Owner(); object; object = object->Parent()) {
        if (!object->IsActiveInHierarchy()) continue;
        for (Component* component : object->Components()) {
            if (auto* mask = dynamic_cast<Clipper*>(component)) clippers.push_back(mask);
            if (const auto* canvas = dynamic_cast<const Canvas*>(component)) canvases.push_back(canvas);
        }
    }
    for (auto mask = clippers.rbegin(); mask != clippers.rend(); ++mask) {
        if (!(*mask)->IsActiveAndEnabled()) continue;
        // With a mask A above a canvas B that sorts on its own, and this clipper below B, A is not
        // below B and is left out, while the clipper itself stays.
        const bool sortedApart = std::ranges::any_of(canvases, [&](const Canvas* canvas) {
            return canvas->OverridesSorting() && !(*mask)->Owner().IsBelow(canvas->Owner());
        });
        if (!sortedApart) masks.emplace_back(*mask);
    }
}

std::pair<Rect, bool> RectMaskSelf::FindCullAndClipWorldRect(const Masks& rectMaskParents) {
    std::optional<std::pair<Vector2, Vector2>> bounds;
    for (const Handle<Clipper>& mask : rectMaskParents) {
        if (!mask) continue;
        const Rect rect = GetCanvasRect(mask->GetRectTransform(), OuterCanvasOf(mask->Owner()));
        const Vector4 inset = mask->Padding;
        // The insets (10, 5, 20, 0) shrink a mask of (0, 0) to (100, 50) to (10, 5) to (80, 50). A
        // second one of (30, 0) to (200, 40) without padding narrows that to (30, 5) to (80, 40).
        const Vector2 min = rect.Min() + Vector2(inset.x, inset.y);
        const Vector2 max = rect.Max() - Vector2(inset.z, inset.w);
        bounds =
            bounds ? std::pair(glm::max(bounds->first, min), glm::min(bounds->second, max)) : std::pair(min, max);
    }
    // Both sides must be longer than 0, so masks that merely touch, or an empty list, give an
    // invalid result.
    if (!bounds || !(bounds->second.x > bounds->first.x && bounds->second.y > bounds->first.y)) return {{}, false};
    return {Rect::Between(bounds->first, bounds->second), true};
}

template <class Visit>
void RectMaskSelf::ForEachClipTarget(const Visit& visit) const {
    // Walks a copy, so a visit that adds or removes targets cannot upset the loop. A dead handle
    // casts to null and is skipped.
    for (const Handle<Component>& target : std::vector(m_ClipTargets))
        if (auto* clippable = dynamic_cast<Clippable*>(target.Get())) visit(*clippable);
}

void RectMaskSelf::PerformClipping() {
    // Has to come before the flag is read, because OuterCanvas may set it. Without a canvas both
    // flags stay pending for a later pass.
    const Canvas* canvas = OuterCanvas();
    if (!canvas) return;
    if (std::exchange(m_ShouldRecalculateClipRects, false)) GetRectMasksForClip(*this, m_Clippers);

    auto [clipRect, valid] = FindCullAndClipWorldRect(m_Clippers);
    const Canvas& root = canvas->Root();
    if (root.Mode() != RenderMode::World && !Upright(clipRect).Overlaps(Upright(root.GetRect()))) {
        clipRect = {};
        valid = false;
    }

    const bool changed = clipRect != m_LastClipRectCanvasSpace;
    if (changed || m_ForceClip) ForEachClipTarget([&](Clippable& target) { target.SetClipRect(clipRect, valid); });
    for (const Handle<Graphic>& target : std::vector(m_MaskableTargets)) {
        if (!target) continue;
        if (changed || m_ForceClip) target->SetClipRect(clipRect, valid);
        // Ordinary passes cull too, since a graphic can move under a rectangle that stays the
        // same. In a pass forced by the target list alone, Cull is called just for graphics that
        // moved.
        if (changed || !m_ForceClip || target->HasMoved()) target->Cull(clipRect, valid);
    }
    m_LastClipRectCanvasSpace = clipRect;
    m_ForceClip = false;
    UpdateClipSoftness();
}

void RectMaskSelf::UpdateClipSoftness() {
    if (!OuterCanvas()) return;
    ForEachClipTarget([&](Clippable& target) { target.SetClipSoftness(Softness); });
    for (const Handle<Graphic>& target : m_MaskableTargets)
        if (target) target->SetClipSoftness(Softness);
}

void RectMaskSelf::AddClippable(Component* clippable) {
    if (!dynamic_cast<Clippable*>(clippable)) return;
    m_ShouldRecalculateClipRects = true;
    if (auto* graphic = dynamic_cast<Graphic*>(clippable))
        AddOnce(m_MaskableTargets, *graphic);
    else
        AddOnce(m_ClipTargets, *clippable);
    // Makes the next pass send the rectangle even if it is unchanged, as a new target has not been
    // given it yet.
    m_ForceClip = true;
}

void RectMaskSelf::RemoveClippable(Component* clippable) {
    auto* target = dynamic_cast<Clippable*>(clippable);
    if (!target) return;
    target->ReleaseClip();
    m_ShouldRecalculateClipRects = true;
    std::erase(m_MaskableTargets, Handle<Graphic>(dynamic_cast<Graphic*>(clippable)));
    std::erase(m_ClipTargets, Handle<Component>(clippable));
    m_ForceClip = true;
}

void RectMaskSelf::ReleaseTargets() {
    ForEachClipTarget([](Clippable& target) { target.ReleaseClip(); });
    for (const Handle<Graphic>& target : std::vector(m_MaskableTargets))
        if (target) target->ReleaseClip();
    m_MaskableTargets.clear();
    m_ClipTargets.clear();
}

void RectMaskSelf::Describe(Fields& fields) {
    Clipper::Describe(fields);
    fields("m_Padding", Padding);
    fields("m_Softness", Softness);
}

void RectMaskSelf::OnFieldsChanged() {
    // Describe exposes Softness itself, so a value can arrive without passing through SetSoftness;
    // the same rounding is repeated here.
    Softness = glm::max(glm::trunc(Softness), 0.0f);
}

void RectMaskSelf::OnEnable() {
    Clipper::OnEnable();
    // The masks below it now count it in; the graphics below it are not its targets.
    Canvas::MarkHierarchyChanged(Owner());
    m_ShouldRecalculateClipRects = true;
    maskableGraphic = GetComponent<Graphic>();
    // Disabling emptied the target lists, so only the object's own graphic comes back by itself;
    // other clippables have to be added again.
    AddClippable(maskableGraphic.Get());
}

void RectMaskSelf::OnDisable() {
    Clipper::OnDisable();
    Canvas::MarkHierarchyChanged(Owner());
    ReleaseTargets();
    m_Clippers.clear();
}

void RectMaskSelf::OnDestroy() {
    ReleaseTargets();
}

void RectMaskSelf::OnAncestryChanged() {
    // A new parent can bring another canvas and other masks, so both cached results are given up.
    m_Canvas = {};
    m_ShouldRecalculateClipRects = true;
}

}  // namespace gamehost
