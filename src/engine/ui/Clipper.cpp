/*
 * Keeps the registry of running clippers and works out what they leave open. Enabling and
 * disabling keep the registry current, and the canvases' update walks it.
 */
#include "engine/ui/Clipper.h"

#include "engine/ui/Canvas.h"

namespace gamehost {
namespace {

auto& registered = *new std::vector<Clipper*>;

}  // namespace

bool Clipper::IsRaycastLocationValid(Vector2 pixel, const Camera* camera) const {
    // A clipper that is not running lets every point through.
    return !IsActiveAndEnabled() || GetRectTransform().ContainsScreenPoint(pixel, camera, Padding);
}

void Clipper::OnEnable() {
    ClipperRegistry::Register(*this);
}

void Clipper::OnDisable() {
    ClipperRegistry::Unregister(*this);
}

std::optional<ClipArea> Clipper::CombinedArea(const ObjectClass& type) const {
    const Canvas* canvas = GetCanvas();
    if (!canvas) return std::nullopt;
    const Transform& root = canvas->Root().GetTransform();
    // One step past the sorting canvas's object, so that clippers on that object still count.
    const SceneObject* end = canvas->Sorter().Owner().Parent();

    std::optional<ClipArea> area;
    for (const SceneObject* object = &Owner(); object != end; object = object->Parent()) {
        for (Component* component : object->Components()) {
            const Clipper* clipper = type.includes(*component) ? AsRunning<Clipper>(component) : nullptr;
            if (!clipper) continue;
            const Rect rect = clipper->GetRectTransform().BoundsIn(root, clipper->Padding);
            // Narrows the area on the way up: x from 0 to 100 within 50 to 200 leaves 50 to 100.
            // The larger softness wins, and a negative one counts as 0.
            area = ClipArea{rect, glm::max(clipper->Softness, 0.0f)}.Within(area);
        }
    }
    return area;
}

void ClipperRegistry::Register(Clipper& clipper) {
    registered.push_back(&clipper);
}

void ClipperRegistry::Unregister(const Clipper& clipper) {
    std::erase(registered, &clipper);
}

void ClipperRegistry::PerformClipping() {
    // By index, because a clipper may register another while it clips.
    for (std::size_t i = 0; i < registered.size(); ++i) registered[i]->PerformClipping();
}

}  // namespace gamehost
