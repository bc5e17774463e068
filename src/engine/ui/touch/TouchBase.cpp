/*
 * Holds what the on-screen controls share: activation, pointer blocking and the feeding of two
 * axes. Creation makes sure of a canvas group, the start applies the flags to it and to the image,
 * and each frame an activated control runs UpdateState, where a subclass can pass its input to
 * UpdateAxes.
 */
#include "engine/ui/touch/TouchBase.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventSystem.h"

namespace gamehost {

Canvas* TouchBase::RootCanvas() const {
    Canvas* canvas = GetCanvas();
    return canvas ? &canvas->Root() : nullptr;
}

Handle<SceneObject> TouchBase::GetFirstUIElement(Vector2 pixel) {
    return EventSystem::Raycast(pixel).Target;
}

// Changing the flags alone does not touch the image or the group; this call carries them over.
void TouchBase::SetVisible() {
    if (const Handle<Image> image = GetComponent<Image>()) image->SetEnabled(isVisible);
    SetActivated();
}

void TouchBase::SetActivated() {
    if (const Handle<CanvasGroup> group = GetComponent<CanvasGroup>()) group->SetBlocksRaycasts(isActivated);
}

void TouchBase::Describe(Fields& fields) {
    UIComponent::Describe(fields);
    fields("isVisible", isVisible);
    fields("isActivated", isActivated);
    fields("enableKeySimulation", enableKeySimulation);
    // Into the axes that exist, which keep their names and keys unless the template gives others.
    fields("axisX", *axisX);
    fields("axisY", *axisY);
}

void TouchBase::OnFrame() {
    if (isActivated) UpdateState();
}

void TouchBase::OnCreate() {
    Owner().GetOrAddComponent<CanvasGroup>();
}

void TouchBase::OnStart() {
    SetVisible();
}

void TouchBase::UpdateAxes(Vector2 input) {
    axisX->UpdateAxis(input.x, isOnDrag, enableKeySimulation);
    axisY->UpdateAxis(input.y, isOnDrag, enableKeySimulation);
    axisX->ApplyGravity();
    axisY->ApplyGravity();
}

Vector2 TouchBase::ClampToRadius(Vector2 offset, float radius) {
    // Written as a negation so that a radius that is NaN also gives zero.
    if (!(radius > 0)) return {};
    const float length = glm::length(offset);
    if (length <= radius) return offset;
    // An offset of (3, 4) with radius 2 becomes (1.2, 1.6). A NaN length fails both comparisons
    // and gives zero.
    return length > 1e-5f ? offset / length * radius : Vector2();
}

float TouchBase::ScaleFactor() const {
    const Canvas* canvas = GetCanvas();
    const float factor = canvas ? canvas->ScaleFactor() : 1;
    // Callers divide by this, so 0 must not get out.
    return factor > 0 ? factor : 1;
}

}  // namespace gamehost
