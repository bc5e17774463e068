/*
 * Keeps the current language and passes texts, asset paths and loads on to replaceable hooks. A
 * load by source translates the path for the given language first and then gives it to the loader;
 * where no loader can be asked, most loads report the failure to the callback themselves. Start
 * builds a manager in a fixed order: configuration, default hooks, language, and then the
 * collecting state that depends on the language. Hooks can be replaced by scripts while they run,
 * so calls into translators and loaders go through a copy of the pointer.
 */
#include "host/i18n/I18N_Mgr.h"

#include "base/Files.h"
#include "base/Json.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Folders.h"
#include "engine/core/StoredSettings.h"
#include "engine/device/SystemInfo.h"
#include "host/core/GameConst.h"
#include "host/i18n/I18N_Config.h"
#include "host/i18n/I18N_Facade.h"
#include "lua/State.h"

namespace gamehost {
namespace {

bool IsEmpty(const OptionalText& text) {
    return !text || text->empty();
}

/// A copy, since a hook may run scripts, and they may replace it.
template <class Hook>
std::shared_ptr<Hook> Kept(const std::shared_ptr<Hook>& hook) {
    return hook;
}

// The translator comes by value, so it stays alive even if a script replaces the hook during the
// call. Only a missing answer falls back to the source; an empty one counts as a translation.
OptionalText TranslatePath(const std::shared_ptr<IPathTranslator> translator, const OptionalText& src,
                           EnLanguage lang) {
    const OptionalText path = translator ? translator->DoTranslate(src, lang) : std::nullopt;
    return path ? path : src;
}

}  // namespace

I18N_Mgr& I18N_Mgr::Instance() {
    static std::shared_ptr<I18N_Mgr> instance;
    // It exists before it starts, since whoever hears what it logs may ask for it.
    if (!instance) (instance = std::make_shared<I18N_Mgr>())->Start();
    return *instance;
}

std::shared_ptr<I18N_Mgr> I18N_Mgr::New() {
    // I18N_Facade::Init serves only the first manager that reaches it. Making the shared one first
    // ensures that it gets the default hooks, and not the manager made here.
    Instance();
    auto manager = std::make_shared<I18N_Mgr>();
    manager->Start();
    return manager;
}

void I18N_Mgr::Start() {
    // Comes first, since choosing the language falls back on this configuration.
    m_config = I18NConfig::Read();
    I18N_Facade::Init(*this);
    const std::string system = SystemInfo::SystemLanguage();
    const EnLanguage lang = GetLastLocalLanguage();
    EngineLog::Info("【国际化】初始化：系统语言：{0} -> {1}, lastLocalLanguage: {2}, localSave:{3}", system,
                    m_config.LanguageFor(system), lang, StoredSettings::GetString(I18N_Config::LANG_SETTING_KEY));
    SetCurLanguage(lang, true);
    // Must follow the choice of language. SetCurLanguage does not refresh this state, so whoever
    // changes the language later has to call this too.
    UpdateCollectChineseState();
}

// The language

EnLanguage I18N_Mgr::GetLastLocalLanguage() const {
    // Any stored choice is passed over here, so a language saved by an overseas build has no
    // effect.
    if (!GameConst::OverseaVersion) return EnLanguage::ZH_CN;
    // Stored text that is not an exact language code counts as no choice, and the phone's language
    // decides.
    return I18N_Config::LanguageOfCode(StoredSettings::GetString(I18N_Config::LANG_SETTING_KEY))
        .value_or(m_config.LanguageFor(SystemInfo::SystemLanguage()));
}

void I18N_Mgr::SetCurLanguage(EnLanguage lang, bool isSave) {
    // A build that is not overseas offers Chinese alone, so that is what becomes current and what is stored.
    if (!GameConst::OverseaVersion && lang != EnLanguage::ZH_CN) {
        EngineLog::Warning("【国际化】{0} is not offered with GameConst.OverseaVersion off: the language is ZH_CN",
                           lang);
        lang = EnLanguage::ZH_CN;
    }
    // On a first start ZH_CN already equals the initial value while nothing is stored yet. The key
    // check lets that case through, so that the choice is saved.
    if (lang == m_curLanguage && StoredSettings::HasKey(I18N_Config::LANG_SETTING_KEY)) return;

    EngineLog::Info("【国际化】isSave:[{0}]  设置语言： {1} -> {2}", isSave, m_curLanguage, lang);
    m_curLanguage = lang;
    const OptionalText code = I18N_Config::CodeOf(lang);
    // A value without a name still becomes current, but it has no code to store, so the next start
    // does not bring it back.
    if (isSave && code) StoredSettings::SetString(I18N_Config::LANG_SETTING_KEY, *code);
}

std::string I18N_Mgr::GetI18NVersionFilePath() const {
    return Folders::Persistent / I18N_Config::I18N_VERSION_FILE;
}

bool I18N_Mgr::IsExistI18NVersionFile() const {
    return FileExists(GetI18NVersionFilePath());
}

OptionalText I18N_Mgr::GetCurI18NVersion() const {
    if (!IsExistI18NVersionFile()) return std::nullopt;
    const auto versions = ReadJson(GetI18NVersionFilePath());
    if (!versions || !versions->is_object()) {
        EngineLog::Error("获取语言版本文件异常 : {0}", versions ? "expected a record" : versions.Reason());
        return "";
    }
    const OptionalText code = I18N_Config::CodeOf(m_curLanguage);
    const json::value* version = code ? FindMember(*versions, *code) : nullptr;
    if (!version || version->is_null()) return std::nullopt;
    // A version that is not a string is given as its JSON text, so the number 12 comes back as
    // "12".
    return version->is_string() ? std::string(version->get_string()) : ToJson(*version);
}

// Translations

OptionalText I18N_Mgr::DoTextTranslate(const OptionalText& src, std::optional<EnLanguage> lang, int contextID,
                                       bool isOnlyFixed) const {
    if (!TextTranslator) return src;
    // The temporary copy lives until the end of this statement, which keeps the translator alive
    // through the call even if a script puts another in its place.
    const auto text = Kept(TextTranslator)->DoTranslate(src, lang.value_or(m_curLanguage), contextID, isOnlyFixed);
    return text ? text : src;
}

OptionalText I18N_Mgr::DoSpritePathTranslate(const OptionalText& src, std::optional<EnLanguage> lang) const {
    return TranslatePath(SpritePathTranslator, src, lang.value_or(m_curLanguage));
}

OptionalText I18N_Mgr::DoTemplatePathTranslate(const OptionalText& src, std::optional<EnLanguage> lang) const {
    return TranslatePath(TemplatePathTranslator, src, lang.value_or(m_curLanguage));
}

OptionalText I18N_Mgr::DoMaterialPathTranslate(const OptionalText& src, EnLanguage lang) const {
    return TranslatePath(MaterialPathTranslator, src, lang);
}

// Loads

void I18N_Mgr::LoadSprite(const OptionalText& src, EnLanguage lang, const SpriteCallback& callback,
                          Object* refObj) const {
    // An empty source skips the translator and goes on to LoadSpriteWithPath, which reports the
    // failure.
    LoadSpriteWithPath(IsEmpty(src) ? src : DoSpritePathTranslate(src, lang), callback, refObj);
}

void I18N_Mgr::LoadSpriteWithPath(const OptionalText& path, const SpriteCallback& callback, Object* refObj) const {
    if (!IsEmpty(path)) {
        // From here on the callback is the loader's to call; returning keeps the failure below
        // from being reported as well.
        if (SpriteLoader) return Kept(SpriteLoader)->LoadAsync(*path, callback, refObj);
        EngineLog::Error("尝试加载国际化图片失败！加载器SpriteLoader为空");
    }
    // Reached for an empty path, which is not logged, and for a missing loader, which is. The
    // callback then runs before this method returns.
    callback(false, nullptr);
}

void I18N_Mgr::UnloadSprite(const OptionalText& path, Object* refObj) const {
    // No translation happens here, so the caller passes the path that was loaded, not the source
    // it came from.
    if (SpriteLoader && path) Kept(SpriteLoader)->Unload(*path, refObj);
}

void I18N_Mgr::LoadTexture(const OptionalText& src, EnLanguage lang, const TextureCallback& callback,
                           Object* refObj) const {
    // Textures have no path translator of their own and share the one for sprites.
    LoadTextureWithPath(IsEmpty(src) ? src : DoSpritePathTranslate(src, lang), callback, refObj);
}

void I18N_Mgr::LoadTextureWithPath(const OptionalText& path, const TextureCallback& callback,
                                   Object* refObj) const {
    if (!IsEmpty(path)) {
        if (TextureLoader) return Kept(TextureLoader)->LoadAsync(*path, callback, refObj);
        EngineLog::Error("尝试加载国际化图片失败！加载器TextureLoader为空");
    }
    callback(false, nullptr, "");
}

void I18N_Mgr::UnloadTexture(const OptionalText& path, Object* refObj) const {
    if (TextureLoader && path) Kept(TextureLoader)->Unload(*path, refObj);
}

void I18N_Mgr::LoadTemplate(const OptionalText& src, EnLanguage lang, const TemplateCallback& callback) const {
    // Unlike for sprites, an empty source still goes to the translator, which may make a path of
    // it; only the result is checked.
    const OptionalText path = DoTemplatePathTranslate(src, lang);
    if (IsEmpty(path)) {
        EngineLog::Error("尝试加载国际化预制体失败！拼接路径为空：src:{0}, lang:{1}", src, lang);
    } else if (!TemplateLoader) {
        EngineLog::Error("尝试加载国际化预制体失败！加载器TemplateLoader为空");
    } else {
        return Kept(TemplateLoader)->LoadAsync(*path, callback);
    }
    // Both failing branches above end here, so the caller hears of the failure exactly once.
    callback(false, nullptr);
}

void I18N_Mgr::UnloadTemplate(const OptionalText& path) const {
    if (TemplateLoader && path) Kept(TemplateLoader)->Unload(*path);
}

void I18N_Mgr::LoadMaterial(const OptionalText& srcKey, EnLanguage lang, const Handle<Renderer>& render,
                            int matIndex, const MaterialCallback& loadCallback) const {
    // An empty path is not stopped here: it goes to the loader as it is, and to the callback when
    // there is no loader.
    const std::string path = DoMaterialPathTranslate(srcKey, lang).value_or("");
    if (MaterialLoader) return Kept(MaterialLoader)->LoadMaterialAsync(path, render, matIndex, loadCallback);
    EngineLog::Error("尝试加载国际化材质失败！加载器MaterialLoader为空");
    loadCallback(false, path, render, matIndex, nullptr);
}

void I18N_Mgr::LoadMatTexture(EnLanguage language, const Handle<Material>& mat, const TextList& paths,
                              const TextList& props, int curIndex, const MatTextureCallback& callback) const {
    if (MaterialLoader) Kept(MaterialLoader)->LoadMatTexture(language, mat, paths, props, curIndex, callback);
}

void I18N_Mgr::UnloadMatTexture(const OptionalText& path) const {
    if (MaterialLoader && path) Kept(MaterialLoader)->UnloadMatTexture(*path);
}

// The scripts' hooks

OptionalText I18N_Mgr::Postprocess(const Handle<Text>& plain, const Handle<RichTextText>& rich,
                                   OptionalText text) const {
    // Without a hook the text comes back unchanged. With one, its answer is final, even when that
    // is nothing.
    return PostprocessText ? PostprocessText(plain, rich, text, GetLuaStackTrace()) : std::move(text);
}

OptionalText I18N_Mgr::GetLuaStackTrace() const {
    // Both the hook and the flag are needed, so a label's text costs no traceback that nobody
    // asked for.
    if (!PostprocessText || !IsEnablePostprocessTextStackTrace) return std::nullopt;
    return lua::State::Current().Traceback(PostprocessTextStackTraceLevel);
}

void I18N_Mgr::Reset() {
    // The shared manager lasts through reboots, so functions from the scripts before must not stay
    // in it. The translators lose only their script function, while the two hooks below go
    // entirely; the traceback settings keep their values.
    if (TextTranslator) TextTranslator->SetLuaTranslateFunc(nullptr);
    if (SpritePathTranslator) SpritePathTranslator->SetLuaTranslateFunc(nullptr);
    OnSceneObjectInstantiate = nullptr;
    PostprocessText = nullptr;
}

}  // namespace gamehost
