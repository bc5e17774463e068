/*
 * Works out where a language's materials and their textures lie and loads them through
 * PResourceManager. The callbacks get the request's own arguments back next to the asset, so a
 * caller needs no record of what it asked for.
 */
#include "host/i18n/translators/I18N_MaterialTranslator.h"

#include "base/Text.h"
#include "engine/core/EngineLog.h"
#include "engine/render/Material.h"
#include "host/i18n/I18N_Config.h"
#include "host/resources/PResourceManager.h"

namespace gamehost {

// With the code "zh_cn", the key "a/b" becomes "zh_cn/a/b" below the material folder. A language
// without a code is logged and gives the key back unchanged.
OptionalText I18N_MaterialTranslator::DoTranslate(const OptionalText& src, EnLanguage lang) {
    if (const auto code = I18N_Config::CodeOf(lang))
        return Format("{0}/{1}/{2}", I18N_Config::MATERIAL_FOLDER, code, src);
    EngineLog::Error("尝试获取语种对应材质目录失败！lang:{0}", lang);
    return src;
}

void I18N_MaterialTranslator::LoadMaterialAsync(const std::string& path, const Handle<Renderer>& render,
                                                int matIndex, const MaterialCallback& loadCallback) {
    // Captures by value, since the arguments may be gone when the load ends.
    const auto deliver = [=](bool loaded, const Handle<Object>& asset) {
        loadCallback(loaded, path, render, matIndex, asset.As<Material>());
    };
    PResourceManager::LoadAssetAsync(path, deliver, &ClassOf<Material>(), false);
}

void I18N_MaterialTranslator::LoadMatTexture(EnLanguage language, const Handle<Material>& mat,
                                             const TextList& paths, const TextList& props, int curIndex,
                                             const MatTextureCallback& callback) {
    // With three paths, the indices 0 to 2 pass. The list is tested first, as it may be absent.
    if (!paths || curIndex < 0 || curIndex >= std::ssize(*paths)) throw Error("no texture path {0}", curIndex);
    // Matches "zh_cn" without slashes, so in a file name too. A language without a code keeps the
    // path as it is.
    const std::string path = Replace((*paths)[curIndex], "zh_cn", I18N_Config::CodeOf(language).value_or("zh_cn"));
    const auto deliver = [=](bool loaded, const Handle<Object>& asset) {
        callback(loaded, path, language, asset.As<Texture>(), mat, paths, props, curIndex);
    };
    PResourceManager::LoadAssetAsync(path, deliver, &ClassOf<Texture>(), false);
}

}  // namespace gamehost
