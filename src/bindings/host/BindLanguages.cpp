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
        .Method<&M::New>("New")
        .Method<&M::SetCurLanguage>("SetCurLanguage")
        .Method<&M::UpdateCollectChineseState>("UpdateCollectChineseState")
        .Method<&M::Reset>("Reset")
        .Method<&M::GetI18NVersionFilePath>("GetI18NVersionFilePath")
        .Method<&M::IsExistI18NVersionFile>("IsExistI18NVersionFile")
        .Method<&M::GetCurI18NVersion>("GetCurI18NVersion")
        .Method<&M::IsChinese>("IsChinese")
        .Method<&M::GetLastLocalLanguage>("GetLastLocalLanguage")
        .Method<[](const M& self, const lua::Value&) { return self.GetLuaStackTrace(); }>("GetLuaStackTrace",
                                                                                          Defaults(nullptr))
        .Method<[](const M&, char16_t c) { return WordSpacer::IsLetter(c); }>("IsLetter")
        .Method<[](const M&, char16_t c) { return WordSpacer::IsThai(c); }>("IsThai")
        .Method<&InsertSpace>("InsertSpace")
        .Method<[](const M& self, OptionalText text) { return InsertSpace(self, AdjustThai(std::move(text))); }>(
            "AdjustThaiAndInsertSpace")
        .Method<[](const M&, Component& c) { return c.Owner().Tag == "IgnoreEnFormat"; }>("HasIgnoreEnFormatTag")
        .Method<[](const M&, Component& c) { return c.Owner().Tag == "DisableRichTextSize"; }>(
            "HasDisableRichTextSizeTag")
        .Method<&M::DoTextTranslate>("DoTextTranslate", Defaults(nullptr, -1, false))
        .Method<&M::DoSpritePathTranslate>("DoSpritePathTranslate", Defaults(nullptr))
        .Method<&M::DoTemplatePathTranslate>("DoTemplatePathTranslate", Defaults(nullptr))
        .Method<&M::DoMaterialPathTranslate>("DoMaterialPathTranslate")
        .Method<&M::LoadSprite>("LoadSprite")
        .Method<&M::LoadSpriteWithPath>("LoadSpriteWithPath")
        .Method<&M::UnloadSprite>("UnloadSprite")
        .Method<&M::LoadTexture>("LoadTexture")
        .Method<&M::LoadTextureWithPath>("LoadTextureWithPath")
        .Method<&M::UnloadTexture>("UnloadTexture")
        .Method<&M::LoadTemplate>("LoadTemplate")
        .Method<[](const M& self, const OptionalText& src, const TemplateCallback& callback) {
            self.LoadTemplate(src, self.CurLanguage(), callback);
        }>("LoadTemplate")
        .Method<&M::UnloadTemplate>("UnloadTemplate")
        .Method<&M::LoadMaterial>("LoadMaterial")
        .Method<&M::LoadMatTexture>("LoadMatTexture")
        .Method<&M::UnloadMatTexture>("UnloadMatTexture")
        .Method<&M::SetComDisable>("SetComDisable")
        .Method<&M::GetComDisable>("GetComDisable")
        .Method<&Texts::Set>("SetTextTranslator")
        .Method<&SpritePaths::Set>("SetSpritePathTranslator")
        .Method<&Sprites::Set>("SetSpriteLoader")
        .Method<&Textures::Set>("SetTextureLoader")
        .Method<&TemplatePaths::Set>("SetTemplatePathTranslator")
        .Method<&Templates::Set>("SetTemplateLoader")
        .Method<&MaterialPaths::Set>("SetMaterialPathTranslator")
        .Method<&Materials::Set>("SetMaterialLoaderTranslator")
        .Getter<&Texts::Get>("TextTranslator")
        .Getter<&SpritePaths::Get>("SpritePathTranslator")
        .Getter<&Sprites::Get>("SpriteLoader")
        .Getter<&Textures::Get>("TextureLoader")
        .Getter<&TemplatePaths::Get>("TemplatePathTranslator")
        .Getter<&Templates::Get>("TemplateLoader")
        .Getter<&MaterialPaths::Get>("MaterialPathTranslator")
        .Getter<&Materials::Get>("MaterialLoader")
        .Getter<&M::Instance>("Instance")
        .Getter<&M::ComMgr>("ComMgr")
        .Getter<&M::CurLanguage>("CurLanguage")
        .Getter<&M::CollectChineseState>("CollectChineseState")
        .Field<&M::OnSceneObjectInstantiate>("OnSceneObjectInstantiate")
        .Field<&M::PostprocessText>("PostprocessText")
        .Field<&M::IsEnablePostprocessTextStackTrace>("IsEnablePostprocessTextStackTrace")
        .Field<&M::PostprocessTextStackTraceLevel>("PostprocessTextStackTraceLevel")
        .Field<&M::CollectChineseStateInEditor>("CollectChineseStateInEditor");
}

template <class Callback>
void LoadAsync(I18N_SpriteTranslator& loader, const std::string& path, const Callback& callback, Object* refObj) {
    loader.LoadAsync(path, callback, refObj);
}

void BindTranslators(const Module& globals) {
    globals.Class<I18N_TextTranslator>("I18N_TextTranslator")
        .Constructor<>()
        .Method<&I18N_TextTranslator::SetLuaTranslateFunc>("SetLuaTranslateFunc")
        .Method<&I18N_TextTranslator::DoTranslate>("DoTranslate", Defaults(-1, false))
        .Method<&I18N_TextTranslator::GetWWWStreamingAssetPath>("GetWWWStreamingAssetPath");

    globals.Class<I18N_SpriteTranslator>("I18N_SpriteTranslator")
        .HostName("Client.I18N.I18N_SpriteTranslator")
        .Constructor<>()
        .Method<&I18N_SpriteTranslator::SetLuaTranslateFunc>("SetLuaTranslateFunc")
        .Method<&I18N_SpriteTranslator::DoTranslate>("DoTranslate")
        .Method<&LoadAsync<SpriteCallback>>("LoadAsync")
        .Method<&LoadAsync<TextureCallback>>("LoadAsync")
        .Method<&I18N_SpriteTranslator::Unload>("Unload");

    globals.Class<I18N_Mgr_Editor>("I18N_Mgr_Editor")
        .Constructor<>()
        .Method<&I18N_Mgr_Editor::CollectFinishCall>("CollectFinishCall")
        .Method<&I18N_Mgr_Editor::ResigterNoTransDescUpdateFunc>("ResigterNoTransDescUpdateFunc")
        .Method<&I18N_Mgr_Editor::UpdateNoTranslationDescFile>("UpdateNoTranslationDescFile")
        .Getter<&I18N_Mgr_Editor::Instance>("Instance");

    globals.Library("ThaiFontAdjuster")
        .Method<&AdjustThai>("Adjust")
        .Method<&ThaiFontAdjuster::IsThaiString>("IsThaiString");
}

}  // namespace

void BindLanguages(Module& globals) {
    globals.Enum<EnLanguage>("EnLanguage");
    BindManager(globals);
    BindTranslators(globals);
}

}  // namespace gamehost
