#pragma once

#include <filesystem>

#include "host/i18n/I18NConfig.h"
#include "host/i18n/I18N_ComponentMgr.h"
#include "host/i18n/translators/Translators.h"

namespace gamehost {

class RichTextText;
class Text;

/// The language manager: it knows the current language, and translates texts and asset paths through its hooks.
/// A change of language tells nobody; components pick it up when they are enabled or refreshed. Main thread only.
class I18N_Mgr : public std::enable_shared_from_this<I18N_Mgr> {
public:
    /// Plain label or none, rich-text label or none, the new text, the script's traceback or nothing.
    using PostprocessFunc = Func<OptionalText(Handle<Text>, Handle<RichTextText>, OptionalText, OptionalText)>;

    /// Made at first use, which needs the packaged files; it lasts through reboots.
    static I18N_Mgr& Instance();
    /// A further manager, without translators.
    static std::shared_ptr<I18N_Mgr> New();

    // The language

    EnLanguage CurLanguage() const { return m_curLanguage; }
    /// With `isSave`, the next start has it too. A build that is not overseas keeps to `ZH_CN`, and warns when
    /// asked for another.
    void SetCurLanguage(EnLanguage lang, bool isSave);
    /// What a start would choose: the stored language, or else the one that suits the phone.
    EnLanguage GetLastLocalLanguage() const;
    bool IsChinese() const { return gamehost::IsChinese(m_curLanguage); }

    /// Whether scripts should collect the texts that lack a translation.
    bool CollectChineseState() const { return m_collectChineseState; }
    void UpdateCollectChineseState() { m_collectChineseState = m_config.CollectsChinese(m_curLanguage); }

    std::string GetI18NVersionFilePath() const;
    bool IsExistI18NVersionFile() const;
    /// The version of the current language's patch: nothing when it has none, empty when the file is bad.
    OptionalText GetCurI18NVersion() const;

    // Translations give the source when there is none. Without `lang`, they are into the current language.

    OptionalText DoTextTranslate(const OptionalText& src, std::optional<EnLanguage> lang = {}, int contextID = -1,
                                 bool isOnlyFixed = false) const;
    OptionalText DoSpritePathTranslate(const OptionalText& src, std::optional<EnLanguage> lang = {}) const;
    OptionalText DoTemplatePathTranslate(const OptionalText& src, std::optional<EnLanguage> lang = {}) const;
    OptionalText DoMaterialPathTranslate(const OptionalText& src, EnLanguage lang) const;

    // Loads call back in every case, perhaps at once.

    void LoadSprite(const OptionalText& src, EnLanguage lang, const SpriteCallback& callback,
                    Object* refObj) const;
    void LoadSpriteWithPath(const OptionalText& path, const SpriteCallback& callback, Object* refObj) const;
    void UnloadSprite(const OptionalText& path, Object* refObj) const;

    void LoadTexture(const OptionalText& src, EnLanguage lang, const TextureCallback& callback,
                     Object* refObj) const;
    void LoadTextureWithPath(const OptionalText& path, const TextureCallback& callback, Object* refObj) const;
    void UnloadTexture(const OptionalText& path, Object* refObj) const;

    void LoadTemplate(const OptionalText& src, EnLanguage lang, const TemplateCallback& callback) const;
    void UnloadTemplate(const OptionalText& path) const;

    void LoadMaterial(const OptionalText& srcKey, EnLanguage lang, const Handle<Renderer>& render, int matIndex,
                      const MaterialCallback& loadCallback) const;
    /// Does nothing without a material loader.
    void LoadMatTexture(EnLanguage language, const Handle<Material>& mat, const TextList& paths,
                        const TextList& props, int curIndex, const MatTextureCallback& callback) const;
    void UnloadMatTexture(const OptionalText& path) const;

    void SetComDisable(const ObjectClass& type, bool isDisable) const { ComMgr->SetComDisable(type, isDisable); }
    bool GetComDisable(const ObjectClass& type) const { return ComMgr->GetComDisable(type); }

    // The scripts' hooks

    /// What a label shows when a script gives it this text; one of the two labels is none.
    OptionalText Postprocess(const Handle<Text>& plain, const Handle<RichTextText>& rich, OptionalText text) const;
    /// Of the running script; nothing unless the post-processing hook wants it.
    OptionalText GetLuaStackTrace() const;
    /// Drops the scripts' functions. The language and the translators stay.
    void Reset();

    /// The copy, then its source.
    Action<Handle<SceneObject>, Handle<SceneObject>> OnSceneObjectInstantiate;
    PostprocessFunc PostprocessText;
    bool IsEnablePostprocessTextStackTrace = false;
    int PostprocessTextStackTraceLevel = 1;
    /// For scripts alone.
    bool CollectChineseStateInEditor = false;

    const std::shared_ptr<I18N_ComponentMgr> ComMgr = std::make_shared<I18N_ComponentMgr>();

    // Each may be null.
    std::shared_ptr<ITextTranslator> TextTranslator;
    std::shared_ptr<ISpritePathTranslator> SpritePathTranslator;
    std::shared_ptr<ISpriteLoader> SpriteLoader;
    std::shared_ptr<ITextureLoader> TextureLoader;
    std::shared_ptr<ITemplatePathTranslator> TemplatePathTranslator;
    std::shared_ptr<ITemplateLoader> TemplateLoader;
    std::shared_ptr<IMaterialPathTranslator> MaterialPathTranslator;
    std::shared_ptr<IMaterialLoader> MaterialLoader;

private:
    void Start();

    I18NConfig m_config;
    EnLanguage m_curLanguage = EnLanguage::ZH_CN;
    bool m_collectChineseState = false;
};

}  // namespace gamehost
