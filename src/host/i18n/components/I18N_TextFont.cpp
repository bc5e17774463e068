/*
 * Replaces the fonts and sprite assets of labels by the language's variants. OnLanguageChange
 * walks the first three lists and notes each replacement in m_swaps, from which the next change
 * finds its way back to the authored asset. The common fonts take a separate path from OnEnable
 * and leave no such note.
 */
#include "host/i18n/components/I18N_TextFont.h"

#include "engine/scene/Fields.h"
#include "engine/text/Font.h"
#include "engine/text/RichTextFontAsset.h"
#include "engine/text/RichTextSpriteAsset.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/text/RichTextText.h"
#include "engine/ui/text/Text.h"
#include "host/core/GameConst.h"
#include "host/i18n/I18N_TextFontSetting.h"

namespace gamehost {
namespace {

/// A copy, since a label tells its listeners of a change.
template <class T>
std::vector<T*> Present(const std::vector<Handle<T>>& list) {
    std::vector<T*> present;
    for (const Handle<T>& item : list)
        if (item) present.push_back(item.Get());
    return present;
}

void SetFont(TextMesh& mesh, const Handle<Font>& font) {
    // The font is assigned in any case, even when it is none. The renderer has a material of its
    // own, which must follow a changed font; without a font there is none to take, and the old one
    // stays.
    if (std::exchange(mesh.Font, font) == font || !font) return;
    if (const auto renderer = mesh.GetComponent<MeshRenderer>()) renderer->SetSharedMaterial(font->GetMaterial());
}

}  // namespace

void I18N_TextFont::Swap::Describe(Fields& fields) {
    fields("label", label);
    fields("original", original);
    fields("variant", variant);
}

void I18N_TextFont::Describe(Fields& fields) {
    I18N_ComponentBase::Describe(fields);
    fields("textArr", textArr);
    fields("richTextArr", richTextArr);
    fields("textMeshArr", textMeshArr);
    fields("commonTextArr", commonTextArr);
    fields("commonRichTextArr", commonRichTextArr);
    fields("commonTextMeshArr", commonTextMeshArr);
    fields("_swaps", m_swaps);
}

void I18N_TextFont::Clean() {
    textArr.clear();
    richTextArr.clear();
    textMeshArr.clear();
}

// Handles whose label is gone do not count, so a list of nothing else is clean too.
bool I18N_TextFont::IsClean() const {
    return Present(textArr).empty() && Present(richTextArr).empty() && Present(textMeshArr).empty();
}

void I18N_TextFont::OnEnable() {
    if (!IsComEnable()) return;
    Refresh();
    // The common fonts do not depend on the language, so they are set here and not at a language
    // change.
    if (GameConst::OverseaVersion) ApplyCommonFonts();
}

void I18N_TextFont::OnLanguageChange(EnLanguage lang) {
    using Settings = I18N_TextFontSetting;
    Settings& settings = *Settings::Instance();
    // Without its label or its variant, an entry can no longer be matched below.
    std::erase_if(m_swaps, [](const Swap& swap) { return !swap.label || !swap.variant; });

    // The settings know a font by its authored form only, so a variant is looked up by what it replaced.
    const auto variantOf = [&]<class T>(Component* label, Handle<T> asset, auto lookUp) {
        // With font A authored and B shown, the entry {label, A, B} leads back to A, and the entry
        // goes. If A's new variant is C, {label, A, C} takes its place. A font that scripts have
        // set since matches no entry and is looked up as it is.
        const auto earlier = std::ranges::find_if(m_swaps, [&](const Swap& swap) {
            return swap.label.Get() == label && asset && swap.variant == asset;
        });
        if (earlier != m_swaps.end()) {
            // Must be read before the erasure, which invalidates the iterator.
            asset = earlier->original.template As<T>();
            m_swaps.erase(earlier);
        }
        Handle<T> variant = (settings.*lookUp)(lang, asset);
        // An asset that stands for itself needs no entry.
        if (variant != asset) m_swaps.push_back({label, asset, variant});
        return variant;
    };

    for (Text* label : Present(textArr)) label->SetFont(variantOf(label, label->GetFont(), &Settings::GetFont));
    // A rich label can have two entries, one for its font and one for its sprite asset, told apart
    // by the variant.
    for (RichTextText* label : Present(richTextArr)) {
        label->SetFont(variantOf(label, label->GetFont(), &Settings::GetRichFont));
        label->SetSpriteAsset(variantOf(label, label->SpriteAsset(), &Settings::GetRichSpriteAsset));
    }
    for (TextMesh* mesh : Present(textMeshArr)) SetFont(*mesh, variantOf(mesh, mesh->Font, &Settings::GetFont));
}

void I18N_TextFont::ApplyCommonFonts() const {
    const auto settings = I18N_TextFontSetting::Instance();
    // Without a common font the labels keep the one they have.
    if (const Handle<Font> font = settings->commonFont) {
        for (Text* label : Present(commonTextArr)) label->SetFont(font);
        for (TextMesh* mesh : Present(commonTextMeshArr)) SetFont(*mesh, font);
    }
    if (const Handle<RichTextFontAsset> font = settings->commonRichFont)
        for (RichTextText* label : Present(commonRichTextArr)) label->SetFont(font);
}

}  // namespace gamehost
