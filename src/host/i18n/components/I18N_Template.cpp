/*
 * Swaps an authored placeholder for an instance that depends on the language. OnLanguageChange
 * starts the load, and its callback either hands the instance to Place, discards it or logs the
 * failure.
 */
#include "host/i18n/components/I18N_Template.h"

#include "engine/core/EngineLog.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"
#include "host/i18n/I18N_Mgr.h"

namespace gamehost {

void I18N_Template::Describe(Fields& fields) {
    I18N_ComponentBase::Describe(fields);
    fields("srcKey", srcKey);
    fields("srcGo", srcGo);
    fields("loadGo", loadGo);
}

void I18N_Template::OnLanguageChange(EnLanguage lang) {
    if (srcKey.value_or("").empty()) return;
    const I18N_Mgr& manager = I18N_Mgr::Instance();
    loadPath = manager.DoTemplatePathTranslate(srcKey);

    // The callback may run after this component is gone, so it holds a handle that it can test.
    const Handle<I18N_Template> self = this;
    manager.LoadTemplate(srcKey, lang, [self, change = ChangeCount()](bool, const Handle<SceneObject>& instance) {
        // An answer to an older request is stale: asked for at change count 3 and arriving at 4,
        // its instance is destroyed, or it would stay in the scene without an owner.
        if (!self || self->IsDying() || change != self->ChangeCount()) {
            if (instance) instance->Destroy();
        } else if (instance) {
            self->Place(instance);
        } else {
            EngineLog::Warning("加载国际化预制体失败！srcKey:{0}, curLang:{1}", self->srcKey,
                               I18N_Mgr::Instance().CurLanguage());
        }
    });
}

void I18N_Template::Place(const Handle<SceneObject>& instance) {
    const I18N_Mgr& manager = I18N_Mgr::Instance();
    // The previous instance goes only now that its successor is here, so a failed load leaves it
    // in place.
    if (loadGo) {
        manager.UnloadTemplate(std::exchange(loadPath, ""));
        loadGo->Destroy();
    }
    loadGo = instance;
    instance->SetParent(&Owner(), false);
    if (instance && srcGo) {
        const Transform& pose = srcGo->GetTransform();
        instance->GetTransform().SetLocalPose(pose.LocalPosition(), pose.LocalRotation(), pose.LocalScale());
    }
    // Deactivated and not destroyed, since the next instance takes its pose from it again.
    if (srcGo) srcGo->SetActive(false);
    if (instance) manager.OnSceneObjectInstantiate(instance, instance);
}

}  // namespace gamehost
