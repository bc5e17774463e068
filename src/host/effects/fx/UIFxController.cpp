/*
 * Swaps a graphic's material for a copy on enable, writes the animated values into that copy each
 * frame, and on disable restores the first material and destroys the copies.
 */
#include "host/effects/fx/UIFxController.h"

#include <algorithm>

namespace gamehost {

void UIFxController::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    clock.Describe(fields);
    fields("maskableGraphic", maskableGraphic);
    fields("properties", properties);
}

void UIFxController::OnEnable() {
    maskableGraphic = GetComponent<Graphic>();
    clock.Start();
    if (!maskableGraphic) return;
    material = maskableGraphic->GetMaterial();
    mat = material ? material->Duplicate().As<Material>() : nullptr;
    if (!mat) return;
    mat->SetName(material->Name() + "_Instance");
    maskableGraphic->SetMaterial(mat);
}

void UIFxController::OnFrame() {
    const float t = clock.Tick();
    if (!mat) return;
    // `mat` is public and can be exchanged, so each copy that gets written is noted once for
    // destruction. The graphic's own material is kept off the list here.
    if (mat != material && std::ranges::find(modifiedMats, mat) == modifiedMats.end()) modifiedMats.push_back(mat);
    ApplyFxProperties(properties, t, *mat);
    if (maskableGraphic) maskableGraphic->SetMaterialDirty();
}

void UIFxController::OnDisable() {
    // The graphic gets its own material back first, so that it does not hold a copy that is being
    // destroyed.
    if (maskableGraphic) maskableGraphic->SetMaterial(material);
    // The copy goes whether or not it was written.
    if (mat && std::ranges::find(modifiedMats, mat) == modifiedMats.end()) modifiedMats.push_back(mat);
    for (auto copy = modifiedMats.rbegin(); copy != modifiedMats.rend(); ++copy)
        if (*copy) (*copy)->Destroy();
    modifiedMats.clear();
    mat = nullptr;
}

}  // namespace gamehost
