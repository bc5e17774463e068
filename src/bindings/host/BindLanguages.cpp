#include "bindings/Bindings.h"
#include "engine/render/Renderer.h"
#include "host/i18n/I18N_Mgr.h"
#include "host/i18n/I18N_Mgr_Editor.h"
#include "host/i18n/ThaiFontAdjuster.h"
#include "host/i18n/WordSpacer.h"
#include "host/i18n/translators/I18N_SpriteTranslator.h"
#include "host/i18n/translators/I18N_TextTranslator.h"

namespace gamehost {
namespace {

using M = I18N_Mgr;

/// Scripts know a hook as its default class, since a script class has only one base.
template <auto Hook, class Known>
struct HookAs {
    static std::shared_ptr<Known> Get(const M& manager) { return std::dynamic_pointer_cast<Known>(manager.*Hook); }
    static void Set(M& manager, std::shared_ptr<Known> hook) { manager.*Hook = std::move(hook); }
};

using Texts = HookAs<&M::TextTranslator, I18N_TextTranslator>;
using SpritePaths = HookAs<&M::SpritePathTranslator, I18N_SpriteTranslator>;
using Sprites = HookAs<&M::SpriteLoader, I18N_SpriteTranslator>;
using Textures = HookAs<&M::TextureLoader, I18N_SpriteTranslator>;
using TemplatePaths = HookAs<&M::TemplatePathTranslator, ITemplatePathTranslator>;
using Templates = HookAs<&M::TemplateLoader, ITemplateLoader>;
using MaterialPaths = HookAs<&M::MaterialPathTranslator, IMaterialPathTranslator>;
using Materials = HookAs<&M::MaterialLoader, IMaterialLoader>;

OptionalText AdjustThai(OptionalText text) {
    return text ? ThaiFontAdjuster::Adjust(*std::move(text)) : text;
}

OptionalText InsertSpace(const M&, OptionalText text) {
    return text ? WordSpacer::InsertSpace(*std::move(text)) : text;
}

void BindManager(const Module& globals) {
    globals.Class<M>("I18N_Mgr")
        .HostName("Client.I18N.I18N_Mgr")
        // A further manager, without translators, that chooses its language as the first one does.
        .Method<&M::New>("New")
        // (language, isSave) Makes the language current, and with `isSave` stores it for the next start; a
        // language that is current, with one stored already, changes nothing. Without `GameConst.OverseaVersion`
        // the language is `ZH_CN`, whichever is asked. Nobody is told: components follow when they are enabled
        // again or refreshed.
        .Method<&M::SetCurLanguage>("SetCurLanguage")
        // Reads `CollectChineseState` again for the current language.
        .Method<&M::UpdateCollectChineseState>("UpdateCollectChineseState")
        // Drops the scripts' functions: those of the text and picture path translators, `OnSceneObjectInstantiate`
        // and `PostprocessText`. The language and the translators stay.
        .Method<&M::Reset>("Reset")
        // The path of "i18n_version.json" in the persistent data folder, which gives each language's version.
        .Method<&M::GetI18NVersionFilePath>("GetI18NVersionFilePath")
        // Whether "i18n_version.json" is in the persistent data folder.
        .Method<&M::IsExistI18NVersionFile>("IsExistI18NVersionFile")
        // The version that "i18n_version.json" gives the current language; nil when there is no file or it gives
        // none, and empty, with an error logged, when the file is no JSON object.
        .Method<&M::GetCurI18NVersion>("GetCurI18NVersion")
        // Whether the current language is one of the three Chinese ones.
        .Method<&M::IsChinese>("IsChinese")
        // The language that a start would choose: the stored one, or else the one that suits the phone; `ZH_CN`
        // unless `GameConst.OverseaVersion`.
        .Method<&M::GetLastLocalLanguage>("GetLastLocalLanguage")
        // (ignored) The running script's traceback, from `PostprocessTextStackTraceLevel` on; nil unless
        // `PostprocessText` is set and `IsEnablePostprocessTextStackTrace` is on.
        .Method<[](const M& self, const lua::Value&) { return self.GetLuaStackTrace(); }>("GetLuaStackTrace",
                                                                                          Defaults(nullptr))
        // (unit) Whether the 16-bit unit is a letter, Thai marks and digits included.
        .Method<[](const M&, char16_t c) { return WordSpacer::IsLetter(c); }>("IsLetter")
        // (unit) Whether the 16-bit unit is of the Thai block, U+0E01 to U+0E5B.
        .Method<[](const M&, char16_t c) { return WordSpacer::IsThai(c); }>("IsThai")
        // (text) The text with spaces between the words, numbers and punctuation that run together, as a
        // translated Chinese pattern leaves them, looking across tags; a text that needs none comes back as it is.
        .Method<&InsertSpace>("InsertSpace")
        // (text) The text through `ThaiFontAdjuster.Adjust`, and then through `InsertSpace`.
        .Method<[](const M& self, OptionalText text) { return InsertSpace(self, AdjustThai(std::move(text))); }>(
            "AdjustThaiAndInsertSpace")
        // (component) Whether the component's object has the tag "IgnoreEnFormat".
        .Method<[](const M&, Component& c) { return c.Owner().Tag == "IgnoreEnFormat"; }>("HasIgnoreEnFormatTag")
        // (component) Whether the component's object has the tag "DisableRichTextSize".
        .Method<[](const M&, Component& c) { return c.Owner().Tag == "DisableRichTextSize"; }>(
            "HasDisableRichTextSizeTag")
        // (text, language, contextId, isOnlyFixed) The text in the language, the current one by default, by the
        // fixed table and else, unless `isOnlyFixed`, by the scripts' function; the text itself when neither has
        // it, or without a text translator.
        .Method<&M::DoTextTranslate>("DoTextTranslate", Defaults(nullptr, -1, false))
        // (path, language) The path of the picture's variant for the language, the current one by default, by the
        // picture path translator; the path itself without one.
        .Method<&M::DoSpritePathTranslate>("DoSpritePathTranslate", Defaults(nullptr))
        // (path, language) The path of the template's variant for the language, the current one by default, by the
        // template path translator; the path itself without one.
        .Method<&M::DoTemplatePathTranslate>("DoTemplatePathTranslate", Defaults(nullptr))
        // (path, language) The path of the material's variant for the language, by the material path translator;
        // the path itself without one.
        .Method<&M::DoMaterialPathTranslate>("DoMaterialPathTranslate")
        // (path, language, callback, holder) Loads the sprite variant of the path for the language through
        // `SpriteLoader`, held by the holder, and calls back with (success, sprite) in every case, perhaps at
        // once; an empty path fails, and no loader is logged as an error.
        .Method<&M::LoadSprite>("LoadSprite")
        // (path, callback, holder) Loads the sprite of the path itself, as `LoadSprite` does.
        .Method<&M::LoadSpriteWithPath>("LoadSpriteWithPath")
        // (path, holder) Takes back the holder's hold on the sprite of the path, through `SpriteLoader`; without
        // one, nothing.
        .Method<&M::UnloadSprite>("UnloadSprite")
        // (path, language, callback, holder) Loads the texture variant of the path for the language through
        // `TextureLoader`, held by the holder, and calls back with (success, texture, path) in every case, perhaps
        // at once; an empty path fails, and no loader is logged as an error.
        .Method<&M::LoadTexture>("LoadTexture")
        // (path, callback, holder) Loads the texture of the path itself, as `LoadTexture` does.
        .Method<&M::LoadTextureWithPath>("LoadTextureWithPath")
        // (path, holder) Takes back the holder's hold on the texture of the path, through `TextureLoader`; without
        // one, nothing.
        .Method<&M::UnloadTexture>("UnloadTexture")
        // (path, language, callback) Loads the template variant of the path for the language through
        // `TemplateLoader` and calls back with (success, object) in every case, perhaps at once; an empty variant
        // path or no loader fails with an error logged.
        .Method<&M::LoadTemplate>("LoadTemplate")
        // (path, callback) Loads the template variant of the path for the current language, as the other form
        // does.
        .Method<[](const M& self, const OptionalText& src, const TemplateCallback& callback) {
            self.LoadTemplate(src, self.CurLanguage(), callback);
        }>("LoadTemplate")
        // (path) Unloads the template of the path through `TemplateLoader`; without one, nothing.
        .Method<&M::UnloadTemplate>("UnloadTemplate")
        // (path, language, renderer, materialIndex, callback) Loads the material variant of the path for the
        // language through `MaterialLoader`, for the renderer's material of that index, and calls back with
        // (success, path, renderer, materialIndex, material); without a loader, an error is logged and the
        // callback hears of failure.
        .Method<&M::LoadMaterial>("LoadMaterial")
        // (language, material, paths, properties, index, callback) Has `MaterialLoader` load the texture of
        // `paths[index]`, from 0, with the language's code for "zh_cn", and call back with (success, path,
        // language, texture, material, paths, properties, index); an index outside `paths` is an error, and
        // without a loader nothing happens.
        .Method<&M::LoadMatTexture>("LoadMatTexture")
        // (path) Hands the path to `MaterialLoader`, whose built-in form keeps what it loaded; without one,
        // nothing.
        .Method<&M::UnloadMatTexture>("UnloadMatTexture")
        // (class, isDisable) Sets whether the new localising components of the class start switched off.
        .Method<&M::SetComDisable>("SetComDisable")
        // (class) Whether the new localising components of the class start switched off.
        .Method<&M::GetComDisable>("GetComDisable")
        // (translator) Sets the hook that translates texts; nil for none, which leaves texts as they are.
        .Method<&Texts::Set>("SetTextTranslator")
        // (translator) Sets the hook that finds the variants of the paths of pictures; nil for none.
        .Method<&SpritePaths::Set>("SetSpritePathTranslator")
        // (loader) Sets the hook that loads sprites; nil for none.
        .Method<&Sprites::Set>("SetSpriteLoader")
        // (loader) Sets the hook that loads textures; nil for none.
        .Method<&Textures::Set>("SetTextureLoader")
        // (translator) Sets the hook that finds the variants of the paths of templates; nil for none.
        .Method<&TemplatePaths::Set>("SetTemplatePathTranslator")
        // (loader) Sets the hook that loads templates; nil for none.
        .Method<&Templates::Set>("SetTemplateLoader")
        // (translator) Sets the hook that finds the variants of the paths of materials; nil for none.
        .Method<&MaterialPaths::Set>("SetMaterialPathTranslator")
        // (loader) Sets the hook that loads materials and their textures; nil for none.
        .Method<&Materials::Set>("SetMaterialLoaderTranslator")
        // The hook that translates texts; nil for none, or for one of another class.
        .Getter<&Texts::Get>("TextTranslator")
        // The hook that finds the variants of the paths of pictures; nil for none, or for one of another class.
        .Getter<&SpritePaths::Get>("SpritePathTranslator")
        // The hook that loads sprites; nil for none, or for one of another class.
        .Getter<&Sprites::Get>("SpriteLoader")
        // The hook that loads textures; nil for none, or for one of another class.
        .Getter<&Textures::Get>("TextureLoader")
        // The hook that finds the variants of the paths of templates; nil for none.
        .Getter<&TemplatePaths::Get>("TemplatePathTranslator")
        // The hook that loads templates; nil for none.
        .Getter<&Templates::Get>("TemplateLoader")
        // The hook that finds the variants of the paths of materials; nil for none.
        .Getter<&MaterialPaths::Get>("MaterialPathTranslator")
        // The hook that loads materials and their textures; nil for none.
        .Getter<&Materials::Get>("MaterialLoader")
        // The game's manager, with the built-in translators, made at first use; it lasts through reboots.
        .Getter<&M::Instance>("Instance")
        // The record of the classes whose new localising components start switched off.
        .Getter<&M::ComMgr>("ComMgr")
        // The current language.
        .Getter<&M::CurLanguage>("CurLanguage")
        // Whether scripts should collect the texts that lack a translation: whether the configuration's
        // "collect_chinese_langs" had the current language when `UpdateCollectChineseState` last read it.
        .Getter<&M::CollectChineseState>("CollectChineseState")
        // The function that hears of each copy that `Engine.Object.Instantiate` or an `I18N_Template` makes, with
        // the copy and its source; `Reset` drops it.
        .Field<&M::OnSceneObjectInstantiate>("OnSceneObjectInstantiate")
        // The function that gives what a label shows when a script sets its text; it gets the plain label or nil,
        // the rich label or nil, the text and the traceback. `Reset` drops it.
        .Field<&M::PostprocessText>("PostprocessText")
        // Whether `PostprocessText` gets the script's traceback; off by default.
        .Field<&M::IsEnablePostprocessTextStackTrace>("IsEnablePostprocessTextStackTrace")
        // The level of the stack at which that traceback starts; 1 by default.
        .Field<&M::PostprocessTextStackTraceLevel>("PostprocessTextStackTraceLevel")
        // A switch for scripts, off by default; the host does not read it.
        .Field<&M::CollectChineseStateInEditor>("CollectChineseStateInEditor");
}

template <class Callback>
void LoadAsync(I18N_SpriteTranslator& loader, const std::string& path, const Callback& callback, Object* refObj) {
    loader.LoadAsync(path, callback, refObj);
}

void BindTranslators(const Module& globals) {
    globals
        .Class<I18N_TextTranslator>("I18N_TextTranslator")
        // A translator with the fixed table alone, which it reads at its first translation.
        .Constructor<>()
        // (translate) Sets the function that translates what the fixed table lacks, called with (text, language,
        // contextId); nil drops it.
        .Method<&I18N_TextTranslator::SetLuaTranslateFunc>("SetLuaTranslateFunc")
        // (text, language, contextId, isOnlyFixed) The text in the language by the fixed table, and else, unless
        // `isOnlyFixed`, by the function; the text itself without one. An error of the function is logged and
        // gives the text.
        .Method<&I18N_TextTranslator::DoTranslate>("DoTranslate", Defaults(-1, false))
        // (path) The path as it is.
        .Method<&I18N_TextTranslator::GetWWWStreamingAssetPath>("GetWWWStreamingAssetPath");

    globals.Class<I18N_SpriteTranslator>("I18N_SpriteTranslator")
        .HostName("Client.I18N.I18N_SpriteTranslator")
        // A translator that puts the language's folder in place of "/zh_cn/".
        .Constructor<>()
        // (translate) Sets the function that takes the place of that rule, called with (path, languageCode); nil
        // drops it.
        .Method<&I18N_SpriteTranslator::SetLuaTranslateFunc>("SetLuaTranslateFunc")
        // (path, language) The path of the variant for the language: the function's answer, or else the path with
        // "/CODE/" for "/zh_cn/". A language without a code gives the path, with an error logged.
        .Method<&I18N_SpriteTranslator::DoTranslate>("DoTranslate")
        // (path, callback, holder) Loads the sprite of the path in the background, held by the holder, and calls
        // back with (success, sprite).
        .Method<&LoadAsync<SpriteCallback>>("LoadAsync")
        // (path, callback, holder) Loads the texture of the path, or that of a sprite, in the background, held by
        // the holder, and calls back with (success, texture, path).
        .Method<&LoadAsync<TextureCallback>>("LoadAsync")
        // (path, holder) Takes back the holder's hold on the asset of the path, written exactly as the manifest
        // writes it.
        .Method<&I18N_SpriteTranslator::Unload>("Unload");

    globals
        .Class<I18N_Mgr_Editor>("I18N_Mgr_Editor")
        // A collector of its own, which no tool reaches.
        .Constructor<>()
        // (desc, template, error, name) Hands what the scripts collected to the tool that asked; before one has,
        // nothing.
        .Method<&I18N_Mgr_Editor::CollectFinishCall>("CollectFinishCall")
        // (callback) Sets the function that gets the texts without a translation, and has the scripts collect all
        // texts, by "I18N_DESC_MGR.collect_all_des".
        .Method<&I18N_Mgr_Editor::ResigterNoTransDescUpdateFunc>("ResigterNoTransDescUpdateFunc")
        // (desc) Hands the texts without a translation to the function that `ResigterNoTransDescUpdateFunc` set.
        .Method<&I18N_Mgr_Editor::UpdateNoTranslationDescFile>("UpdateNoTranslationDescFile")
        // The collector that tools reach, made at first use.
        .Getter<&I18N_Mgr_Editor::Instance>("Instance");

    globals
        .Library("ThaiFontAdjuster")
        // (text) The text with its Thai marks in the forms, at U+F700 to U+F71A, that fit their neighbours, for
        // fonts that cannot place them by themselves; a text that needs no change comes back byte for byte.
        .Method<&AdjustThai>("Adjust")
        // (text) Whether any of the text is Thai.
        .Method<&ThaiFontAdjuster::IsThaiString>("IsThaiString");
}

}  // namespace

void BindLanguages(Module& globals) {
    globals.Enum<EnLanguage>("EnLanguage");
    BindManager(globals);
    BindTranslators(globals);
}

}  // namespace gamehost
