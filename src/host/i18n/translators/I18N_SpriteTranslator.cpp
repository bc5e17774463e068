/*
 * Turns a picture's path into that of its variant and loads it as a sprite or as a texture. Both
 * loads name a `refObj`, and Unload passes the same kind of pair, path and object, to give the
 * asset up.
 */
#include "host/i18n/translators/I18N_SpriteTranslator.h"

#include "base/Text.h"
#include "engine/core/EngineLog.h"
#include "engine/render/Sprite.h"
#include "host/i18n/I18N_Config.h"
#include "host/resources/PResourceManager.h"

namespace gamehost {

OptionalText I18N_SpriteTranslator::DoTranslate(const OptionalText& src, EnLanguage lang) {
    const OptionalText code = I18N_Config::CodeOf(lang);
    if (!code) {
        EngineLog::Error("尝试获取语种对应图片目录失败！lang:{0}", lang);
        return src;
    }
    // The scripts' function takes the place of the folder rule below and is asked even without a
    // source.
    if (m_translateFunc) return m_translateFunc(src, code);
    // With the code "en", "ui/zh_cn/a" becomes "ui/en/a", while "zh_cn/a" stays, having no slash
    // in front.
    return src ? Replace(*src, "/zh_cn/", Format("/{0}/", code)) : src;
}

void I18N_SpriteTranslator::LoadAsync(const std::string& path, const SpriteCallback& callback, Object* refObj) {
    const auto deliver = [callback](bool, const Handle<Object>& asset) {
        const auto sprite = asset.As<Sprite>();
        // Success is judged by the sprite itself, whatever the loader's flag says.
        callback(static_cast<bool>(sprite), sprite);
    };
    PResourceManager::LoadObjectAsync(path, deliver, nullptr, &ClassOf<Sprite>(), refObj, false);
}

void I18N_SpriteTranslator::LoadAsync(const std::string& path, const TextureCallback& callback, Object* refObj) {
    const auto deliver = [callback, path](bool loaded, const Handle<Object>& asset) {
        const auto sprite = asset.As<Sprite>();
        // A sprite may arrive here as well, and then its texture is delivered.
        callback(loaded, sprite ? sprite->GetTexture() : asset.As<Texture>(), path);
    };
    PResourceManager::LoadObjectAsync(path, deliver, nullptr, &ClassOf<Texture>(), refObj, false);
}

void I18N_SpriteTranslator::Unload(const std::string& path, Object* refObj) {
    PResourceManager::DequireAsset(path, refObj);
}

}  // namespace gamehost
