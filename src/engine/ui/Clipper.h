#pragma once

#include "engine/ui/ClipArea.h"
#include "engine/ui/events/GraphicRaycaster.h"

namespace gamehost {

/// The base of the components that clip to their rectangle; pointers hit nothing below them outside it. It is in
/// the registry while enabled. One that clips graphics of its own choosing hands them, as `Clippable`s, its
/// rectangle at each update.
class Clipper : public UIComponent, public RaycastFilter {
public:
    /// Insets of left, bottom, right and top.
    Vector4 Padding{};
    Vector2 Softness{};

    /// Called at each update of the canvases, once the layouts stand.
    virtual void PerformClipping() = 0;

    bool IsRaycastLocationValid(Vector2 pixel, const Camera* camera) const override;

protected:
    Clipper() = default;

    void OnEnable() override;
    void OnDisable() override;

    /// What the running clippers of a class leave open together, from this object up to its sorting canvas.
    /// Nothing without a canvas.
    std::optional<ClipArea> CombinedArea(const ObjectClass& type) const;
};

/// The running clippers, which the canvases have clip their graphics once a frame, before meshes are made.
class ClipperRegistry {
public:
    static void Register(Clipper& clipper);
    static void Unregister(const Clipper& clipper);
    static void PerformClipping();
};

}  // namespace gamehost
