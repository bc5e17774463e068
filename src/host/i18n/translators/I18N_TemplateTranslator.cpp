/*
 * Builds the path of a language's object template and passes the loaded instance on as a
 * SceneObject.
 */
#include "host/i18n/translators/I18N_TemplateTranslator.h"

#include "engine/core/EngineLog.h"
#include "engine/scene/SceneObject.h"
#include "host/i18n/I18N_Config.h"
#include "host/resources/PResourceManager.h"

namespace gamehost {

// With the code "zh_cn", the key "a" becomes "zh_cn/a" below the template folder; without a code
// the key comes back unchanged.
OptionalText I18N_TemplateTranslator::DoTranslate(const OptionalText& src, EnLanguage lang) {
    if (const auto code = I18N_Config::CodeOf(lang))
        return Format("{0}/{1}/{2}", I18N_Config::TEMPLATE_FOLDER, code, src);
    EngineLog::Error("尝试获取语种对应预制体目录失败！lang:{0}", lang);
    return src;
}

void I18N_TemplateTranslator::LoadAsync(const std::string& path, const TemplateCallback& callback) {
    const auto deliver = [callback](bool loaded, const Handle<Object>& instance) {
        callback(loaded, instance.As<SceneObject>());
    };
    // Names no reference object, in keeping with Unload, which has nothing to release.
    PResourceManager::LoadObjectAsync(path, deliver, nullptr, nullptr, nullptr, false);
}

}  // namespace gamehost
