/*
 * Finds a canvas's place among the canvases above it and fits a root to the screen or its camera.
 * Root and Sorter climb through Above one canvas at a time, and the mode and scale factor are read
 * from the root. Changed fields, enabling and disabling all pass through OnFieldsChanged, which
 * ends in Fit.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Canvases.h"

namespace gamehost {

// The search starts at the parent, so a canvas does not find itself.
Canvas* Canvas::Above() const {
    const SceneObject* parent = Owner().Parent();
    return parent ? parent->GetComponent<Canvas>(SceneObject::Search::Parents).Get() : nullptr;
}

Canvas& Canvas::Root() const {
    const Canvas* above = Above();
    return above ? above->Root() : const_cast<Canvas&>(*this);
}

// Stops at the first canvas that overrides sorting. With A above B above C, where only B
// overrides, the sorter of C is B while its root is A.
Canvas& Canvas::Sorter() const {
    const Canvas* above = m_overrideSorting ? nullptr : Above();
    return above ? above->Sorter() : const_cast<Canvas&>(*this);
}

bool Canvas::IsOverlay() const {
    const Canvas& root = Root();
    return root.m_mode == RenderMode::Overlay || (root.m_mode == RenderMode::Camera && !root.m_camera);
}

Handle<Camera> Canvas::EventCamera() const {
    if (IsOverlay()) return {};
    return Root().m_camera ? Root().m_camera : Camera::Main();
}

void Canvas::Fit() {
    if (!IsActiveAndEnabled() || !IsRoot()) return;
    const bool inWorld = m_mode == RenderMode::World;
    const Camera* camera = m_mode == RenderMode::Camera ? m_camera.Get() : nullptr;
    const Vector2 pixels = camera ? camera->PixelArea().Size() : Vector2(Screen::Width(), Screen::Height());
    const auto* scaler = inWorld ? nullptr : FindRunning<CanvasScaler>(Owner());
    const float factor = scaler ? scaler->FactorFor(pixels) : 1;
    // Nested canvases use this factor too, so more than this canvas is affected. A world canvas
    // goes back to 1.
    if (std::exchange(m_scaleFactor, factor) != factor) Canvases::MarkAllChanged();
    // A height of zero would be a divisor below.
    if (inWorld || !(pixels.y > 0)) return;

    RectTransform& rectangle = GetRectTransform();
    rectangle.SetAnchors({}, {});
    rectangle.SetPivot(Vector2(0.5f));
    // At a factor of 2, 1920 by 1080 pixels become 960 by 540 units, and the local scale below
    // brings them back to full size.
    rectangle.SetSizeDelta(pixels / factor);

    const Transform* eye = camera ? &camera->GetTransform() : nullptr;
    const float unitsPerPixel = camera ? camera->ViewHeightAt(PlaneDistance) / pixels.y : 1;
    // Dividing by the parent's scale cancels it, so the canvas fills the view under a scaled
    // parent too.
    const Vector3 inherited = rectangle.Parent() ? rectangle.Parent()->WorldScale() : Vector3(1);
    // The pivot is the middle, so an overlay placed at half the screen has its lower corner at the
    // origin.
    rectangle.SetPosition(eye ? eye->Position() + eye->Forward() * PlaneDistance : Vector3(pixels / 2.0f, 0));
    rectangle.SetRotation(eye ? eye->Rotation() : kNoRotation);
    rectangle.SetLocalScale(factor * unitsPerPixel / inherited);
}

// The version rises even when no canvas is above the object. Only the content of the sorter is
// marked, as that is whose list holds the object's graphics.
void Canvas::MarkHierarchyChanged(const SceneObject& object) {
    ++s_hierarchyVersion;
    if (const auto canvas = object.GetComponent<Canvas>(SceneObject::Search::Parents))
        canvas->Sorter().m_content.MarkListStale();
}

void Canvas::Describe(Fields& fields) {
    UIComponent::Describe(fields);
    fields("RenderMode", m_mode);
    fields("WorldCamera", m_camera);
    fields("PlaneDistance", PlaneDistance);
    fields("OverrideSorting", m_overrideSorting);
    fields("SortingLayerName", SortingLayerName);
    fields("SortingOrder", SortingOrder);
    fields("AdditionalShaderChannels", AdditionalShaderChannels);
}

void Canvas::OnFieldsChanged() {
    if (IsCreated() || IsDying()) Canvases::MarkAllChanged();
    Fit();
}

void Canvas::OnEnable() {
    Canvases::Add(*this);
    OnFieldsChanged();
}

void Canvas::OnDisable() {
    Canvases::Remove(*this);
    OnFieldsChanged();
}

void Canvas::OnAncestryChanged() {
    if (IsCreated()) Canvases::MarkAllChanged();
}

}  // namespace gamehost
