/*
 * Finds the graphics of a canvas that lie under a pixel. `Raycast` works on the canvas that does
 * the sorting, takes its draw entries one by one and lets the filters above a graphic veto the
 * hit.
 */
#include "engine/ui/events/GraphicRaycaster.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace gamehost {
namespace {

bool PassesFilters(const Graphic& graphic, const Canvas& sorter, Vector2 pixel, const Camera* camera) {
    // One step past the sorting canvas, so filters on the canvas's own object still count, but
    // those above it do not.
    const SceneObject* end = sorter.Owner().Parent();
    for (const SceneObject* object = &graphic.Owner(); object != end; object = object->Parent()) {
        for (Component* component : object->Components()) {
            const auto* filter = AsRunning<RaycastFilter>(component);
            if (filter && !filter->IsRaycastLocationValid(pixel, camera)) return false;
        }
    }
    return true;
}

}  // namespace

std::vector<RaycastResult> GraphicRaycaster::Raycast(Vector2 pixel) const {
    const Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->Sorter().IsActiveAndEnabled()) return {};
    Canvas& sorter = canvas->Sorter();
    const Handle<Camera> camera = sorter.EventCamera();
    // With a camera the pixel must lie in the camera's area; without one, nothing but an overlay
    // canvas can be hit.
    if (camera ? !camera->PixelArea().Contains(pixel) : !sorter.IsOverlay()) return {};

    std::vector<RaycastResult> hits;
    for (const auto& [graphic, mask, effect] : sorter.Content().Entries()) {
        if (graphic && graphic->RaycastTarget && !graphic->IsCulled() && effect.blocksRaycasts &&
            graphic->GetRectTransform().ContainsScreenPoint(pixel, camera.Get()) &&
            PassesFilters(*graphic, sorter, pixel, camera.Get()))
            hits.push_back({graphic->Owner(), camera});
    }
    // Entries come in drawing order, so what is drawn last lies on top and has to come first.
    std::ranges::reverse(hits);
    return hits;
}

}  // namespace gamehost
