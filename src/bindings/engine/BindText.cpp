#include "bindings/Bindings.h"
#include "bindings/runtime/StringBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/RichTextFontAsset.h"
#include "engine/text/RichTextSpriteAsset.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/text/InputField.h"
#include "engine/ui/text/RichTextInputField.h"
#include "engine/ui/text/RichTextText.h"
#include "engine/ui/text/Text.h"
#include "host/i18n/I18N_Mgr.h"

namespace gamehost {
namespace {

using Units = std::vector<char16_t>;

// What scripts set passes the language manager's hook, which may destroy the label. The rich-text label's variable
// is the one way around it.

void SetPlainText(Text& label, OptionalText text) {
    text = I18N_Mgr::Instance().Postprocess(label, nullptr, std::move(text));
    if (label.IsAlive()) label.SetText(text.value_or(""));
}

void SetRichText(RichTextText& label, OptionalText text, const lua::Rest<float>& numbers) {
    if (numbers.size() > 8) throw Error("a text takes at most 8 numbers");
    text = I18N_Mgr::Instance().Postprocess(nullptr, label, std::move(text));
    if (label.IsAlive()) label.SetFormattedText(text.value_or(""), numbers);
}

void SetRichUnits(RichTextText& label, const Units& units, int start, int length) {
    if (start < 0 || length < 0 || length > std::ssize(units) - start)
        throw Error("{0} characters from {1} are out of range for {2}", length, start, units.size());
    SetRichText(label, ToUtf8({units.data() + start, static_cast<std::size_t>(length)}), {});
}

void BindFonts(const Module& engine) {
    engine.Enum<FontStyle>("FontStyle");
    engine.Class<Font, Asset>("Font")
        .Method<[](Font& font, int codePoint) { return font.HasCharacter(codePoint); }>("HasCharacter")
        .Getter<&Font::Builtin>("Builtin")
        .Getter<&Font::GetMaterial>("Material");

    engine.Class<TextMesh, Component>("TextMesh")
        .Field<&TextMesh::Text>("Text")
        .Field<&TextMesh::Font>("Font")
        .Field<&TextMesh::FontSize>("FontSize")
        .Field<&TextMesh::CharacterSize>("CharacterSize")
        .Field<&TextMesh::LineSpacing>("LineSpacing")
        .Field<&TextMesh::FontStyle>("FontStyle")
        .Field<&TextMesh::Anchor>("Anchor")
        .Field<&TextMesh::RichText>("RichText")
        .Field<&TextMesh::Color>("Color");
}

void BindLabels(const Module& engine) {
    engine.Enum<HorizontalWrapMode>("HorizontalWrapMode");
    engine.Enum<VerticalWrapMode>("VerticalWrapMode");
    engine.Class<Label, Graphic>("UI.Label")
        .Getter<&Label::PreferredWidth>("PreferredWidth")
        .Getter<&Label::PreferredHeight>("PreferredHeight")
        .Getter<&Label::LineStarts>("LineStarts")
        .Getter<[](Label& label) { return label.CurrentLayout().VisibleCount(); }>("VisibleCharacterCount")
        .Getter<[](Label& label) { return label.CurrentLayout().FontSize(); }>("FittedFontSize")
        .Property<&Label::IsRichText, &Label::SetRichText>("RichText")
        .Property<&Label::FontSize, &Label::SetFontSize>("FontSize")
        .Property<&Label::GetFontStyle, &Label::SetFontStyle>("FontStyle")
        .Property<&Label::BestFit, &Label::SetBestFit>("BestFit")
        .Property<&Label::MinFontSize, &Label::SetMinFontSize>("MinFontSize")
        .Property<&Label::GetAlignment, &Label::SetAlignment>("Alignment")
        .Property<&Label::LineSpacing, &Label::SetLineSpacing>("LineSpacing")
        .Property<&Label::HorizontalOverflow, &Label::SetHorizontalOverflow>("HorizontalOverflow")
        .Property<&Label::VerticalOverflow, &Label::SetVerticalOverflow>("VerticalOverflow");

    engine.Class<Text, Label>("UI.Text")
        .Property<&Text::GetText, &SetPlainText>("Text")
        .Property<&Text::GetFont, &Text::SetFont>("Font");
}

void BindInputFields(const Module& ui, const Module& kit) {
    using F = InputFieldBase;
    ui.Enum<ContentType>("ContentType");
    ui.Enum<LineType>("LineType");
    ui.Class<F, Selectable>("InputFieldBase")
        .Method<&F::Activate>("Activate")
        .Method<&F::Deactivate>("Deactivate")
        .Method<&F::SetTextWithoutNotify>("SetTextWithoutNotify")
        .Method<&F::SetSelection>("SetSelection")
        .Method<&F::SelectAll>("SelectAll")
        .Getter<&F::IsFocused>("IsFocused")
        .Getter<&F::WasCanceled>("WasCanceled")
        .Getter<&F::SelectionAnchor>("SelectionAnchor")
        .Getter<&F::OnValueChanged>("OnValueChanged")
        .Getter<&F::OnSubmit>("OnSubmit")
        .Getter<&F::OnEndEdit>("OnEndEdit")
        .Property<&F::GetText, [](F& field, const OptionalText& text) { field.SetText(text.value_or("")); }>(
            "Text")
        .Property<&F::CaretPosition, [](F& field, int at) { field.SetSelection(at, at); }>("CaretPosition")
        .Property<&F::TextComponent, &F::SetTextComponent>("TextComponent")
        .Property<&F::Placeholder, &F::SetPlaceholder>("Placeholder")
        .Property<&F::GetContentType, &F::SetContentType>("ContentType")
        .Property<&F::GetLineType, &F::SetLineType>("LineType")
        .Property<&F::CharacterLimit, &F::SetCharacterLimit>("CharacterLimit")
        .Field<&F::ReadOnly>("ReadOnly")
        .Field<&F::SelectionColor>("SelectionColor");

    ui.Class<InputField, F>("InputField").Field<&InputField::ValidateInput>("ValidateInput");
    kit.Class<RichTextInputField, F>("RichTextInputField")
        .Field<&RichTextInputField::ValidateInput>("ValidateInput");
}

void BindRichText(const Module& kit) {
    kit.Class<RichTextFontAsset, Asset>("RichTextFontAsset")
        .Constructor<>()
        .Field<&RichTextFontAsset::Font>("Font")
        .Field<&RichTextFontAsset::Material>("Material");

    using Sprites = RichTextSpriteAsset;
    kit.Class<Sprites, Asset>("RichTextSpriteAsset")
        .Constructor<>()
        .Method<[](Sprites& self, std::string name, Sprite& sprite, float scale) {
            self.Sprites.push_back({std::move(name), sprite, scale});
        }>("Add", Defaults(1))
        .Getter<[](Sprites& self) { return static_cast<int>(self.Sprites.size()); }>("Count");

    kit.Enum<RichTextStyle>("RichTextStyle");
    kit.Enum<RichTextAlignment>("RichTextAlignment");
    using R = RichTextText;
    kit.Class<R, Label>("RichTextText")
        // The flag asks for the text variable to be kept in step, which it always is.
        .Method<[](R& label, OptionalText text, bool) { SetRichText(label, std::move(text), {}); }>("SetText")
        .Method<[](R& label, const Units& units) { SetRichUnits(label, units, 0, std::ssize(units)); }>("SetText")
        .Method<&SetRichUnits>("SetText")
        .Method<[](R& label, const StringBuilder& builder) { SetRichText(label, builder.text, {}); }>("SetText")
        .Method<&SetRichText>("SetText")
        .Method<&R::LinkId>("GetLinkId")
        .Method<&R::LinkText>("GetLinkText")
        .Method<&R::FindLink>("FindLink")
        .Method<&R::FindCharacter>("FindCharacter")
        .Getter<&R::LinkCount>("LinkCount")
        .Getter<&R::ParsedText>("ParsedText")
        .Property<&R::GetText, [](R& label, const OptionalText& text) { label.SetText(text.value_or("")); }>(
            "Text")
        .Property<&R::GetFont, &R::SetFont>("Font")
        .Property<&R::SpriteAsset, &R::SetSpriteAsset>("SpriteAsset")
        .Property<[](const R& label) { return static_cast<RichTextStyle>(label.GetFontStyle()); },
                  [](R& label, RichTextStyle style) { label.SetFontStyle(static_cast<FontStyle>(style)); }>(
            "fontStyle")
        .Property<[](const R& label) { return static_cast<RichTextAlignment>(label.GetAlignment()); },
                  [](R& label, RichTextAlignment to) { label.SetAlignment(static_cast<Alignment>(to)); }>(
            "alignment");
}

}  // namespace

void BindText(Module& globals) {
    const Module engine = globals.Open("Engine"), kit = globals.Open("RichTextKit");
    BindFonts(engine);
    BindLabels(engine);
    BindRichText(kit);
    BindInputFields(engine.Open("UI"), kit);
}

}  // namespace gamehost
