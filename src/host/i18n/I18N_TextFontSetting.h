#pragma once

#include "engine/scene/Fields.h"
#include "engine/text/Font.h"
#include "engine/text/RichTextFontAsset.h"
#include "engine/text/RichTextSpriteAsset.h"
#include "host/i18n/EnLanguage.h"

namespace gamehost {

/// An authored asset and its variants.
template <class T>
struct LanguageMap {
    struct Entry {
        EnLanguage language = EnLanguage::ZH_CN;
        Handle<T> variant;

        void Describe(Fields& fields) {
            fields("language", language);
            fields(std::same_as<T, RichTextSpriteAsset> ? "spriteAsset" : "font", variant);
        }
    };

    Handle<T> src;
    std::vector<Entry> langMapArr;

    void Describe(Fields& fields) {
        fields("src", src);
        fields("langMapArr", langMapArr);
    }
};

using TextFontMap = LanguageMap<Font>;
using RichTextFontMap = LanguageMap<RichTextFontAsset>;
using RichTextSpriteMap = LanguageMap<RichTextSpriteAsset>;

/// The data asset that says which font stands for an authored one in each language. A source is also known by its
/// name; one without a variant stands for itself, as all do outside an overseas build.
class I18N_TextFontSetting final : public Asset {
public:
    template <class T>
    using ByName = std::map<std::string, Handle<T>>;

    /// False once a load has failed.
    static inline bool isLoadSuccess = true;

    /// Loads them when there are none.
    static Handle<I18N_TextFontSetting> Instance();
    /// Blocks, and needs the resource system. Empty settings stand in for an asset that cannot be loaded.
    static void LoadTextFontSetting();

    /// The default font for none.
    Handle<Font> GetFont(EnLanguage language, const Handle<Font>& srcFont);
    Handle<RichTextFontAsset> GetRichFont(EnLanguage language, const Handle<RichTextFontAsset>& srcFont);
    Handle<RichTextSpriteAsset> GetRichSpriteAsset(EnLanguage language, const Handle<RichTextSpriteAsset>& src);

    /// For an unknown name, the common font when that is its name, and else the default font.
    Handle<Font> GetFontByName(EnLanguage language, const std::string& name);
    /// The common rich-text font for an unknown name.
    Handle<RichTextFontAsset> GetRichFontByName(EnLanguage language, const std::string& name);
    Handle<RichTextSpriteAsset> GetRichSpriteAssetByName(EnLanguage language, const std::string& name);

    Handle<Font> defualtFont;
    Handle<Font> commonFont;
    Handle<RichTextFontAsset> commonRichFont;
    // Read once there is a plain font among them; later changes have no effect.
    std::vector<TextFontMap> fontMapArr;
    std::vector<RichTextFontMap> richFontMapArr;
    std::vector<RichTextSpriteMap> richSpriteMapArr;

    ByName<Font> nameFontMapDic;
    ByName<RichTextFontAsset> nameRichFontMapDic;
    ByName<RichTextSpriteAsset> nameRichSpriteMapDic;

    void Describe(Fields& fields) override;

private:
    /// By the source's instance id.
    template <class T>
    using Variants = std::map<int, std::map<EnLanguage, Handle<T>>>;

    void Init();

    static inline Handle<I18N_TextFontSetting> s_instance;
    Variants<Font> m_fontMapDic;
    Variants<RichTextFontAsset> m_richFontMapDic;
    Variants<RichTextSpriteAsset> m_richSpriteMapDic;
};

}  // namespace gamehost
