/*
 * Turns the lists of the font settings asset into lookup maps and answers which font or sprite
 * asset to use for a language. LoadTextFontSetting fills the shared instance and runs Init, which
 * indexes each list by the source's instance id and by its name. The lookups by asset go through
 * FindVariant, and those by name first find the source and then join the same path.
 */
#include "host/i18n/I18N_TextFontSetting.h"

#include "engine/core/EngineLog.h"
#include "host/core/GameConst.h"
#include "host/i18n/I18N_Config.h"
#include "host/resources/PResourceManager.h"

namespace gamehost {
namespace {

template <class T>
Handle<T> Named(const I18N_TextFontSetting::ByName<T>& sources, const std::string& name) {
    const auto source = sources.find(name);
    return source == sources.end() ? nullptr : source->second;
}

/// Takes a copy of the maps, since whoever hears the log may change them.
template <class T>
void Index(const std::vector<LanguageMap<T>> maps, std::string_view kind, auto& variants,
           I18N_TextFontSetting::ByName<T>& sources) {
    for (const LanguageMap<T>& map : maps) {
        // A source without variants is left out of both maps, so its name is unknown as well.
        if (!map.src || map.langMapArr.empty()) continue;
        const auto [entry, isNew] = variants.try_emplace(map.src->InstanceId());
        // The first entry for a source wins, and a later one is dropped whole, with its languages.
        // This also makes a second run over the same list harmless.
        if (!isNew) continue;
        // Of two sources with one name, the first keeps the name; the other is still found by its
        // id.
        sources.try_emplace(map.src->Name(), map.src);
        for (const auto& [language, variant] : map.langMapArr) {
            if (!entry->second.try_emplace(language, variant).second)
                EngineLog::Error("错误的国际化配置：重复的语言配置：{0}：{1}  Lang：{2}", kind, map.src, language);
        }
    }
}

template <class T>
Handle<T> FindVariant(EnLanguage language, const Handle<T>& source, const auto& variants,
                      const I18N_TextFontSetting::ByName<T>& sources) {
    if (!source) return nullptr;
    auto entry = variants.find(source->InstanceId());
    if (entry == variants.end()) {
        // The same font, loaded from another bundle.
        const Handle<T> namesake = Named(sources, source->Name());
        // With an indexed font of id 12, an unlisted font of id 40 and the same name takes the
        // variants of 12. Where those lack the language, the result is still 40 and not 12.
        if (namesake) entry = variants.find(namesake->InstanceId());
    }
    if (entry == variants.end()) return source;
    const auto variant = entry->second.find(language);
    return variant != entry->second.end() && variant->second ? variant->second : source;
}

}  // namespace

Handle<I18N_TextFontSetting> I18N_TextFontSetting::Instance() {
    if (!s_instance) LoadTextFontSetting();
    return s_instance;
}

void I18N_TextFontSetting::LoadTextFontSetting() {
    EngineLog::Info("【【加载字体库配置文件：{0}", I18N_Config::FONT_SETTING_RESOURCES_NAME);
    const std::string path(I18N_Config::FONT_SETTING_RESOURCES_PATH);
    s_instance = PResourceManager::LoadObject(path, nullptr, &ClassOf<I18N_TextFontSetting>(), nullptr)
                     .As<I18N_TextFontSetting>();
    if (!s_instance) {
        s_instance = New<I18N_TextFontSetting>();
        // Nothing here sets it back, so a later load that succeeds leaves it false.
        isLoadSuccess = false;
        EngineLog::Warning("【【加载字体库配置失败！文件：{0}", I18N_Config::FONT_SETTING_RESOURCES_NAME);
    }
    I18N_TextFontSetting& settings = *s_instance;
    if (!settings.defualtFont) settings.defualtFont = Font::Builtin();
    settings.Init();
    EngineLog::Warning(
        "【【字体库初始化完成！fontMapDic.Count：{0}, richFontMapDic.Count:{1}, richSpriteMapDic:{2}",
        settings.m_fontMapDic.size(), settings.m_richFontMapDic.size(), settings.m_richSpriteMapDic.size());
}

void I18N_TextFontSetting::Describe(Fields& fields) {
    fields("defualtFont", defualtFont);
    fields("commonFont", commonFont);
    fields("commonRichFont", commonRichFont);
    fields("fontMapArr", fontMapArr);
    fields("richFontMapArr", richFontMapArr);
    fields("richSpriteMapArr", richSpriteMapArr);
}

void I18N_TextFontSetting::Init() {
    // Only the plain fonts tell whether the work is done. While their map is empty, each lookup
    // indexes the lists again, which adds just the sources that are new.
    if (!GameConst::OverseaVersion || !m_fontMapDic.empty()) return;
    Index(fontMapArr, "Font", m_fontMapDic, nameFontMapDic);
    Index(richFontMapArr, "Font", m_richFontMapDic, nameRichFontMapDic);
    Index(richSpriteMapArr, "SpriteAsset", m_richSpriteMapDic, nameRichSpriteMapDic);
}

Handle<Font> I18N_TextFontSetting::GetFont(EnLanguage language, const Handle<Font>& srcFont) {
    Init();
    return srcFont ? FindVariant(language, srcFont, m_fontMapDic, nameFontMapDic) : defualtFont;
}

Handle<RichTextFontAsset> I18N_TextFontSetting::GetRichFont(EnLanguage language,
                                                            const Handle<RichTextFontAsset>& srcFont) {
    Init();
    return FindVariant(language, srcFont, m_richFontMapDic, nameRichFontMapDic);
}

Handle<RichTextSpriteAsset> I18N_TextFontSetting::GetRichSpriteAsset(EnLanguage language,
                                                                     const Handle<RichTextSpriteAsset>& src) {
    Init();
    return FindVariant(language, src, m_richSpriteMapDic, nameRichSpriteMapDic);
}

Handle<Font> I18N_TextFontSetting::GetFontByName(EnLanguage language, const std::string& name) {
    // Reads the name map before GetFont gets to call Init, so the lists must have been indexed by
    // then, as LoadTextFontSetting does.
    if (const auto source = Named(nameFontMapDic, name)) return GetFont(language, source);
    return commonFont && commonFont->Name() == name ? commonFont : defualtFont;
}

Handle<RichTextFontAsset> I18N_TextFontSetting::GetRichFontByName(EnLanguage language, const std::string& name) {
    const auto source = Named(nameRichFontMapDic, name);
    return source ? GetRichFont(language, source) : commonRichFont;
}

Handle<RichTextSpriteAsset> I18N_TextFontSetting::GetRichSpriteAssetByName(EnLanguage language,
                                                                           const std::string& name) {
    // An unknown name gives null here, as there is no common sprite asset to fall back on.
    return GetRichSpriteAsset(language, Named(nameRichSpriteMapDic, name));
}

}  // namespace gamehost
