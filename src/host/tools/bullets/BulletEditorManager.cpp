/*
 * Flips a scene between two sets of objects and labels the current one. `isPreview` is the single
 * source of truth: `OnStart` and `ToggleMode` both end in `ShowMode`, which derives the visibility
 * and the text from it.
 */
#include "host/tools/bullets/BulletEditorManager.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Methods.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"

namespace gamehost {

void BulletEditorManager::ToggleMode() {
    isPreview = !isPreview;
    ShowMode();
}

void BulletEditorManager::OnEnable() {
    // The first manager enabled keeps the place while its handle holds; a later one does not
    // displace it.
    if (!m_Instance) m_Instance = this;
}

void BulletEditorManager::OnStart() {
    // The label is optional: without the child or its component `m_Text` stays empty and
    // `ShowMode` skips it.
    if (const auto mode = Owner().FindChild("Mode")) m_Text = mode->GetComponent<Label>(SceneObject::Search::Self);
    ShowMode();
}

void BulletEditorManager::ShowMode() {
    // Objects left unset in the scene are skipped, so a scene may wire only some of the four.
    for (const auto& [object, shown] : {std::pair{PreviewPanel, isPreview}, std::pair{PreviewRoot, isPreview},
                                        std::pair{EditPanel, !isPreview}, std::pair{EditRoot, !isPreview}})
        if (object) object->SetActive(shown);
    if (m_Text) m_Text->SetText(isPreview ? "当前模式：预览" : "当前模式：编辑");
}

void BulletEditorManager::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("PreviewPanel", PreviewPanel);
    fields("EditPanel", EditPanel);
    fields("PreviewRoot", PreviewRoot);
    fields("EditRoot", EditRoot);
    fields("isPreview", isPreview);
}

void BulletEditorManager::ListMethods(Methods& methods) {
    Behaviour::ListMethods(methods);
    methods("ToggleMode", [this] { ToggleMode(); });
}

}  // namespace gamehost
