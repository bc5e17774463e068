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
        // The authored text: what the label showed when the component was created, or at the last
        // `ResetOriginalValue`.
        .Getter<&I18N_Text::OriginText>("OriginText")
        // The text that is translated: what the label showed when the component was created.
        .Getter<&I18N_Text::SrcText>("srcText")
        // The label, which it translates while scripts have given it no other text; unset, that of its own object.
        .Field<&I18N_Text::text>("text");

    i18n.Class<I18N_TextMesh, Base>("I18N_TextMesh")
        // The authored text: what the text showed when the component was created, or at the last
        // `ResetOriginalValue`.
        .Getter<&I18N_TextMesh::OriginText>("OriginText")
        // The text that is translated: what the text showed when the component was created.
        .Getter<&I18N_TextMesh::SrcText>("srcText")
        // The text in the world, which it translates while scripts have given it no other; unset, that of its own
        // object.
        .Field<&I18N_TextMesh::text>("text");

    i18n.Class<I18N_RichText, Base>("I18N_RichText")
        // The authored text: what the rich label of its object showed when the component was created, or at the
        // last `ResetOriginalValue`.
        .Getter<&I18N_RichText::OriginText>("OriginText")
        // The text that is translated: what the rich label of its object showed when the component was created.
        .Getter<&I18N_RichText::SrcText>("interText");
}

void BindAssetSwappers(const Module& i18n) {
    i18n.Class<I18N_Image, Base>("I18N_Image")
        // The authored sprite: what the image showed when the component was created, or at the last
        // `ResetOriginalValue`.
        .Getter<&I18N_Image::Original>("OriginalSprite")
        // The image, which shows the variant while scripts have given it no other sprite; unset, that of its own
        // object.
        .Field<&I18N_Image::image>("image")
        // The path of the sprite whose variant for the language it shows, by default with the language's folder in
        // place of "/zh_cn/"; an empty one does nothing.
        .Field<&I18N_Image::srcKey>("srcKey");

    i18n.Class<I18N_RawImage, Base>("I18N_RawImage")
        // The authored texture: what the image showed when the component was created, or at the last
        // `ResetOriginalValue`.
        .Getter<&I18N_RawImage::Original>("OriginalTexture")
        // The image, which shows the variant while scripts have given it no other texture; unset, that of its own
        // object.
        .Field<&I18N_RawImage::image>("image")
        // The path of the texture whose variant for the language it shows, by default with the language's folder
        // in place of "/zh_cn/"; an empty one does nothing.
        .Field<&I18N_RawImage::srcKey>("srcKey");

    i18n.Class<I18N_SpriteRenderer, Base>("I18N_SpriteRenderer")
        // The authored sprite: what the renderer showed when the component was created, or at the last
        // `ResetOriginalValue`.
        .Getter<&I18N_SpriteRenderer::Original>("OriginalSprite")
        // The renderer, which shows the variant while scripts have given it no other sprite; unset, that of its
        // own object.
        .Field<&I18N_SpriteRenderer::spriteRenderer>("spriteRenderer")
        // The path of the sprite whose variant for the language it shows, by default with the language's folder in
        // place of "/zh_cn/"; a failed load, an empty path's too, is logged.
        .Field<&I18N_SpriteRenderer::srcKey>("srcKey");

    i18n.Class<I18N_Template, Base>("I18N_Template")
        // The instance of the language's form that stands below it now; nil before one has come.
        .Field<&I18N_Template::loadGo>("loadGo")
        // The path of the language's form that was last asked for.
        .Field<&I18N_Template::loadPath>("loadPath")
        // A path for scripts to keep, empty at first; the host does not read it.
        .Field<&I18N_Template::oldPath>("oldPath")
        // The authored placeholder, which lends the instance its pose and is then deactivated.
        .Field<&I18N_Template::srcGo>("srcGo")
        // The template's path below the language's folder of "Assets/Effects/I18N_prefabs"; an empty one does
        // nothing.
        .Field<&I18N_Template::srcKey>("srcKey");

    i18n.Class<I18N_MaterialInfo>("I18N_MaterialInfo")
        // An entry with nothing set, which is passed over.
        .Constructor<>()
        // The name of the material that gets the texture.
        .Field<&I18N_MaterialInfo::mat>("mat")
        // The name of the material's texture property.
        .Field<&I18N_MaterialInfo::prop>("prop")
        // The path of the authored texture, whose variant for the language goes into the property.
        .Field<&I18N_MaterialInfo::texturePath>("texturePath");

    i18n.Class<I18N_Material, Base>("I18N_Material")
        // The version of the component's form, "20240724".
        .Getter<&I18N_Material::VERSION>("VERSION")
        // The image whose material, which others may share, gets the textures, and which holds them. When neither
        // it nor `render` is set, both come from its own object.
        .Field<&I18N_Material::img>("img")
        // The renderer whose own copies of its materials get the textures; it holds them when there is no image.
        .Field<&I18N_Material::render>("render")
        // The texture properties to localise; an entry may be nil.
        .Field<&I18N_Material::matInfos>("matInfos");
}

void BindFonts(const Module& i18n) {
    i18n.Class<I18N_TextFont, Base>("I18N_TextFont")
        // (label) Adds the label to `textArr`; false for nil, and for one that is listed already.
        .Method<&I18N_TextFont::AddText>("AddText")
        // (label) Adds the label to `richTextArr`; false for nil, and for one that is listed already.
        .Method<&I18N_TextFont::AddRichText>("AddRichText")
        // (mesh) Adds the text to `textMeshArr`; false for nil, and for one that is listed already.
        .Method<&I18N_TextFont::AddTextMesh>("AddTextMesh")
        // Empties `textArr`, `richTextArr` and `textMeshArr`.
        .Method<&I18N_TextFont::Clean>("Clean")
        // Whether `textArr`, `richTextArr` and `textMeshArr` hold no living label.
        .Method<&I18N_TextFont::IsClean>("IsClean")
        // The labels that get the language's variants of their fonts.
        .Field<&I18N_TextFont::textArr>("textArr")
        // The rich labels that get the language's variants of their fonts and sprite assets.
        .Field<&I18N_TextFont::richTextArr>("richTextArr")
        // The texts in the world that get the language's variants of their fonts.
        .Field<&I18N_TextFont::textMeshArr>("textMeshArr")
        // The labels that get the common font at every enabling, in an overseas build.
        .Field<&I18N_TextFont::commonTextArr>("commonTextArr")
        // The rich labels that get the common rich-text font at every enabling, in an overseas build.
        .Field<&I18N_TextFont::commonRichTextArr>("commonRichTextArr")
        // The texts in the world that get the common font at every enabling, in an overseas build.
        .Field<&I18N_TextFont::commonTextMeshArr>("commonTextMeshArr");

    using S = I18N_TextFontSetting;
    i18n.Class<S, Asset>("I18N_TextFontSetting")
        // Empty settings, which know no variants.
        .Constructor<>()
        // Loads `Instance` at once from "Assets/Fonts/I18N_Font/I18N_FontSetting.asset"; empty settings stand in
        // for an asset that cannot be loaded, and `isLoadSuccess` turns false.
        .Method<&S::LoadTextFontSetting>("LoadTextFontSetting")
        // (language, srcFont) The font that stands for the authored one in the language: its variant, or else
        // itself; the default font for nil.
        .Method<&S::GetFont>("GetFont")
        // (language, srcFont) The rich-text font that stands for the authored one in the language: its variant, or
        // else itself.
        .Method<&S::GetRichFont>("GetRichFont")
        // (language, src) The sprite asset that stands for the authored one in the language: its variant, or else
        // itself.
        .Method<&S::GetRichSpriteAsset>("GetRichSpriteAsset")
        // (language, name) The font that stands in the language for the authored one of that name; for an unknown
        // name, the common font when that is its name, and else the default font.
        .Method<&S::GetFontByName>("GetFontByName")
        // (language, name) The rich-text font that stands in the language for the authored one of that name; the
        // common rich-text font for an unknown name.
        .Method<&S::GetRichFontByName>("GetRichFontByName")
        // (language, name) The sprite asset that stands in the language for the authored one of that name; nil for
        // an unknown name.
        .Method<&S::GetRichSpriteAssetByName>("GetRichSpriteAssetByName")
        // The common font, `commonFont`.
        .Method<[](const S& self) { return self.commonFont; }>("GetCommonFont")
        // The common rich-text font, `commonRichFont`.
        .Method<[](const S& self) { return self.commonRichFont; }>("GetCommonRichFont")
        // The game's settings, loaded at first use.
        .Getter<&S::Instance>("Instance")
        // False once a load of the settings has failed.
        .Field<&S::isLoadSuccess>("isLoadSuccess")
        // The font for a label without one; the built-in chain when the asset names none.
        .Field<&S::defualtFont>("defualtFont")
        // The font that `I18N_TextFont` gives its common lists; nil for none.
        .Field<&S::commonFont>("commonFont")
        // The rich-text font that `I18N_TextFont` gives its common list; nil for none.
        .Field<&S::commonRichFont>("commonRichFont")
        // Each authored font with its variants by language. They are read at a look-up in an overseas build, and
        // changes have no effect once a font with variants has been read.
        .Field<&S::fontMapArr>("fontMapArr")
        // Each authored rich-text font with its variants by language, read as `fontMapArr` is.
        .Field<&S::richFontMapArr>("richFontMapArr")
        // Each authored sprite asset with its variants by language, read as `fontMapArr` is.
        .Field<&S::richSpriteMapArr>("richSpriteMapArr")
        // The authored fonts that have variants, by name, so that the same font from another bundle is known too.
        .Field<&S::nameFontMapDic>("nameFontMapDic")
        // The authored rich-text fonts that have variants, by name.
        .Field<&S::nameRichFontMapDic>("nameRichFontMapDic")
        // The authored sprite assets that have variants, by name.
        .Field<&S::nameRichSpriteMapDic>("nameRichSpriteMapDic");
}

}  // namespace

void BindLocalisers(Module& globals) {
    const Module i18n = globals.Open("Client.I18N");
    i18n.Class<Base, Behaviour>("I18N_ComponentBase")
        // Applies the manager's current language, unless it is applied already or the component is switched off.
        .Method<&Base::Refresh>("Refresh")
        // (language) Applies the language, unless it is applied already, or the component is switched off or not
        // yet created.
        .Method<&Base::SetLanguage>("SetLanguage")
        // Takes what the target shows now as its authored content; false when that changes nothing, and for a
        // component that keeps none.
        .Method<&Base::ResetOriginalValue>("ResetOriginalValue")
        // Whether the language manager has switched the component's class off.
        .Getter<&Base::IsTypeDisable>("IsTypeDisable")
        // The language last applied; `ZH_CN`, the authored one, at first.
        .Getter<&Base::CurLang>("curLang")
        // Whether the component is switched on. Writing it also enables or disables the component, and sets
        // `IsRawSetComAble`.
        .Property<&Base::IsComEnable, &Base::SetComEnable>("IsComEnable")
        // Whether its switch was set on purpose, and so goes before that of its class when the component is
        // created; an `I18N_Image` follows its class all the same.
        .Field<&Base::IsRawSetComAble>("IsRawSetComAble");
    BindTexts(i18n);
    BindAssetSwappers(i18n);
    BindFonts(i18n);
}

}  // namespace gamehost
