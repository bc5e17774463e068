#include "bindings/Bindings.h"
#include "host/i18n/I18N_TextFontSetting.h"
#include "host/i18n/components/I18N_Image.h"
#include "host/i18n/components/I18N_Material.h"
#include "host/i18n/components/I18N_RawImage.h"
#include "host/i18n/components/I18N_RichText.h"
#include "host/i18n/components/I18N_SpriteRenderer.h"
#include "host/i18n/components/I18N_Template.h"
#include "host/i18n/components/I18N_Text.h"
#include "host/i18n/components/I18N_TextFont.h"
#include "host/i18n/components/I18N_TextMesh.h"

namespace gamehost {
namespace {

using Base = I18N_ComponentBase;

void BindTexts(const Module& i18n) {
    i18n.Class<I18N_Text, Base>("I18N_Text")
        .Getter<&I18N_Text::OriginText>("OriginText")
        .Getter<&I18N_Text::SrcText>("srcText")
        .Field<&I18N_Text::text>("text");

    i18n.Class<I18N_TextMesh, Base>("I18N_TextMesh")
        .Getter<&I18N_TextMesh::OriginText>("OriginText")
        .Getter<&I18N_TextMesh::SrcText>("srcText")
        .Field<&I18N_TextMesh::text>("text");

    i18n.Class<I18N_RichText, Base>("I18N_RichText")
        .Getter<&I18N_RichText::OriginText>("OriginText")
        .Getter<&I18N_RichText::SrcText>("interText");
}

void BindAssetSwappers(const Module& i18n) {
    i18n.Class<I18N_Image, Base>("I18N_Image")
        .Getter<&I18N_Image::Original>("OriginalSprite")
        .Field<&I18N_Image::image>("image")
        .Field<&I18N_Image::srcKey>("srcKey");

    i18n.Class<I18N_RawImage, Base>("I18N_RawImage")
        .Getter<&I18N_RawImage::Original>("OriginalTexture")
        .Field<&I18N_RawImage::image>("image")
        .Field<&I18N_RawImage::srcKey>("srcKey");

    i18n.Class<I18N_SpriteRenderer, Base>("I18N_SpriteRenderer")
        .Getter<&I18N_SpriteRenderer::Original>("OriginalSprite")
        .Field<&I18N_SpriteRenderer::spriteRenderer>("spriteRenderer")
        .Field<&I18N_SpriteRenderer::srcKey>("srcKey");

    i18n.Class<I18N_Template, Base>("I18N_Template")
        .Field<&I18N_Template::loadGo>("loadGo")
        .Field<&I18N_Template::loadPath>("loadPath")
        .Field<&I18N_Template::oldPath>("oldPath")
        .Field<&I18N_Template::srcGo>("srcGo")
        .Field<&I18N_Template::srcKey>("srcKey");

    i18n.Class<I18N_MaterialInfo>("I18N_MaterialInfo")
        .Constructor<>()
        .Field<&I18N_MaterialInfo::mat>("mat")
        .Field<&I18N_MaterialInfo::prop>("prop")
        .Field<&I18N_MaterialInfo::texturePath>("texturePath");

    i18n.Class<I18N_Material, Base>("I18N_Material")
        .Getter<&I18N_Material::VERSION>("VERSION")
        .Field<&I18N_Material::img>("img")
        .Field<&I18N_Material::render>("render")
        .Field<&I18N_Material::matInfos>("matInfos");
}

void BindFonts(const Module& i18n) {
    i18n.Class<I18N_TextFont, Base>("I18N_TextFont")
        .Method<&I18N_TextFont::AddText>("AddText")
        .Method<&I18N_TextFont::AddRichText>("AddRichText")
        .Method<&I18N_TextFont::AddTextMesh>("AddTextMesh")
        .Method<&I18N_TextFont::Clean>("Clean")
        .Method<&I18N_TextFont::IsClean>("IsClean")
        .Field<&I18N_TextFont::textArr>("textArr")
        .Field<&I18N_TextFont::richTextArr>("richTextArr")
        .Field<&I18N_TextFont::textMeshArr>("textMeshArr")
        .Field<&I18N_TextFont::commonTextArr>("commonTextArr")
        .Field<&I18N_TextFont::commonRichTextArr>("commonRichTextArr")
        .Field<&I18N_TextFont::commonTextMeshArr>("commonTextMeshArr");

    using S = I18N_TextFontSetting;
    i18n.Class<S, Asset>("I18N_TextFontSetting")
        .Constructor<>()
        .Method<&S::LoadTextFontSetting>("LoadTextFontSetting")
        .Method<&S::GetFont>("GetFont")
        .Method<&S::GetRichFont>("GetRichFont")
        .Method<&S::GetRichSpriteAsset>("GetRichSpriteAsset")
        .Method<&S::GetFontByName>("GetFontByName")
        .Method<&S::GetRichFontByName>("GetRichFontByName")
        .Method<&S::GetRichSpriteAssetByName>("GetRichSpriteAssetByName")
        .Method<[](const S& self) { return self.commonFont; }>("GetCommonFont")
        .Method<[](const S& self) { return self.commonRichFont; }>("GetCommonRichFont")
        .Getter<&S::Instance>("Instance")
        .Field<&S::isLoadSuccess>("isLoadSuccess")
        .Field<&S::defualtFont>("defualtFont")
        .Field<&S::commonFont>("commonFont")
        .Field<&S::commonRichFont>("commonRichFont")
        .Field<&S::fontMapArr>("fontMapArr")
        .Field<&S::richFontMapArr>("richFontMapArr")
        .Field<&S::richSpriteMapArr>("richSpriteMapArr")
        .Field<&S::nameFontMapDic>("nameFontMapDic")
        .Field<&S::nameRichFontMapDic>("nameRichFontMapDic")
        .Field<&S::nameRichSpriteMapDic>("nameRichSpriteMapDic");
}

}  // namespace

void BindLocalisers(Module& globals) {
    const Module i18n = globals.Open("Client.I18N");
    i18n.Class<Base, Behaviour>("I18N_ComponentBase")
        .Method<&Base::Refresh>("Refresh")
        .Method<&Base::SetLanguage>("SetLanguage")
        .Method<&Base::ResetOriginalValue>("ResetOriginalValue")
        .Getter<&Base::IsTypeDisable>("IsTypeDisable")
        .Getter<&Base::CurLang>("curLang")
        .Property<&Base::IsComEnable, &Base::SetComEnable>("IsComEnable")
        .Field<&Base::IsRawSetComAble>("IsRawSetComAble");
    BindTexts(i18n);
    BindAssetSwappers(i18n);
    BindFonts(i18n);
}

}  // namespace gamehost
