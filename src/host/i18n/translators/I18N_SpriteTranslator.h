#pragma once

#include "host/i18n/translators/Translators.h"

namespace gamehost {

/// Finds a picture's variant by the scripts' function, or else in the language's folder in place of "/zh_cn/",
/// and loads it through the resource system.
class I18N_SpriteTranslator final : public ISpritePathTranslator, public ISpriteLoader, public ITextureLoader {
public:
    void SetLuaTranslateFunc(PathTranslateFunc function) override { m_translateFunc = std::move(function); }
    OptionalText DoTranslate(const OptionalText& src, EnLanguage lang) override;

    void LoadAsync(const std::string& path, const SpriteCallback& callback, Object* refObj) override;
    void LoadAsync(const std::string& path, const TextureCallback& callback, Object* refObj) override;
    void Unload(const std::string& path, Object* refObj) override;

private:
    PathTranslateFunc m_translateFunc;
};

}  // namespace gamehost
