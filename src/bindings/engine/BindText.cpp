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
    engine
        .Class<Font, Asset>("Font")
        // (codePoint) Whether the font, or the built-in fallback chain behind it, has a glyph of that character.
        .Method<[](Font& font, int codePoint) { return font.HasCharacter(codePoint); }>("HasCharacter")
        // The font "Arial.ttf" that is the built-in fallback chain alone, for labels without a font of their own.
        .Getter<&Font::Builtin>("Builtin")
        // A material of its own, made at the first read from "Sprites/Default", for the renderer of a text mesh in
        // this font.
        .Getter<&Font::GetMaterial>("Material");

    engine
        .Class<TextMesh, Component>("TextMesh")
        // The text that it shows on its object's mesh renderer, anchored at the object and never wrapped.
        .Field<&TextMesh::Text>("Text")
        // The font; nil for the built-in one.
        .Field<&TextMesh::Font>("Font")
        // How finely the glyphs are drawn, in pixels; 32 by default.
        .Field<&TextMesh::FontSize>("FontSize")
        // The units that ten pixels of the font size take; 1 by default.
        .Field<&TextMesh::CharacterSize>("CharacterSize")
        // The distance between lines, as a factor of the font's; 1 by default.
        .Field<&TextMesh::LineSpacing>("LineSpacing")
        // Normal, bold, italic, or both.
        .Field<&TextMesh::FontStyle>("FontStyle")
        // The point of the text that lies at the object's position; `TopLeft` by default.
        .Field<&TextMesh::Anchor>("Anchor")
        // Whether tags in the text are applied rather than shown; true by default.
        .Field<&TextMesh::RichText>("RichText")
        // The colour of the text; white by default.
        .Field<&TextMesh::Color>("Color");
}

void BindLabels(const Module& engine) {
    engine.Enum<HorizontalWrapMode>("HorizontalWrapMode");
    engine.Enum<VerticalWrapMode>("VerticalWrapMode");
    engine
        .Class<Label, Graphic>("UI.Label")
        // The width that the text takes on lines that are never wrapped, in units.
        .Getter<&Label::PreferredWidth>("PreferredWidth")
        // The height that the text takes at the rectangle's present width, in units.
        .Getter<&Label::PreferredHeight>("PreferredHeight")
        // Where each line shown begins in the text as it was written, in 16-bit units with the tags counted.
        .Getter<&Label::LineStarts>("LineStarts")
        // How many characters lie on the lines shown, tags not counted.
        .Getter<[](Label& label) { return label.CurrentLayout().VisibleCount(); }>("VisibleCharacterCount")
        // The font size that the text is drawn at, once `BestFit` has shrunk it.
        .Getter<[](Label& label) { return label.CurrentLayout().FontSize(); }>("FittedFontSize")
        // Whether tags in the text are applied rather than shown; true by default.
        .Property<&Label::IsRichText, &Label::SetRichText>("RichText")
        // The size of the font, in units; 24 by default.
        .Property<&Label::FontSize, &Label::SetFontSize>("FontSize")
        // Normal, bold, italic, or both.
        .Property<&Label::GetFontStyle, &Label::SetFontStyle>("FontStyle")
        // Whether the text shrinks, down to `MinFontSize`, until it fits the rectangle.
        .Property<&Label::BestFit, &Label::SetBestFit>("BestFit")
        // The smallest size to which `BestFit` shrinks the font; 10 by default.
        .Property<&Label::MinFontSize, &Label::SetMinFontSize>("MinFontSize")
        // Where the text lies in the rectangle; `TopLeft` by default.
        .Property<&Label::GetAlignment, &Label::SetAlignment>("Alignment")
        // The distance between lines, as a factor of the font's; 1 by default.
        .Property<&Label::LineSpacing, &Label::SetLineSpacing>("LineSpacing")
        // Whether lines wrap at the rectangle's width (the default) or run on past it.
        .Property<&Label::HorizontalOverflow, &Label::SetHorizontalOverflow>("HorizontalOverflow")
        // Whether the lines that do not fit the rectangle's height are cut off (the default) or shown below it.
        .Property<&Label::VerticalOverflow, &Label::SetVerticalOverflow>("VerticalOverflow");

    engine
        .Class<Text, Label>("UI.Text")
        // The text that it shows; what a script writes passes the language manager's hook first, and nil is empty.
        .Property<&Text::GetText, &SetPlainText>("Text")
        // The font; nil for the built-in one.
        .Property<&Text::GetFont, &Text::SetFont>("Font");
}

void BindInputFields(const Module& ui, const Module& kit) {
    using F = InputFieldBase;
    ui.Enum<ContentType>("ContentType");
    ui.Enum<LineType>("LineType");
    ui.Class<F, Selectable>("InputFieldBase")
        // Selects the field and begins its editing, with the caret at the end; nothing happens while it takes no
        // input or is being edited.
        .Method<&F::Activate>("Activate")
        // Ends the editing and raises `OnEndEdit`; nothing happens while it is not being edited.
        .Method<&F::Deactivate>("Deactivate")
        // (text) Sets the text, keeping only what could have been typed, without raising `OnValueChanged`.
        .Method<&F::SetTextWithoutNotify>("SetTextWithoutNotify")
        // (anchor, caret) Selects from the anchor to the caret, in 16-bit units from 0, each kept within the text.
        .Method<&F::SetSelection>("SetSelection")
        // Selects the whole text, with the caret at its end.
        .Method<&F::SelectAll>("SelectAll")
        // Whether it is being edited.
        .Getter<&F::IsFocused>("IsFocused")
        // Whether Escape ended the last editing, bringing back the text from before it.
        .Getter<&F::WasCanceled>("WasCanceled")
        // The end of the selection that stays while the caret moves, in 16-bit units from 0.
        .Getter<&F::SelectionAnchor>("SelectionAnchor")
        // Raised with the new text at each change, typed or set, also when Escape brings back the old one.
        .Getter<&F::OnValueChanged>("OnValueChanged")
        // Raised with the text when Return ends the editing, before `OnEndEdit`; a field of `MultiLineNewline`
        // takes Return as a new line instead.
        .Getter<&F::OnSubmit>("OnSubmit")
        // Raised with the text however the editing ended.
        .Getter<&F::OnEndEdit>("OnEndEdit")
        // The text; writing keeps only what could have been typed, raises `OnValueChanged` if it changed, and nil
        // is empty.
        .Property<&F::GetText, [](F& field, const OptionalText& text) { field.SetText(text.value_or("")); }>(
            "Text")
        // Where the caret is, in 16-bit units from 0; writing it moves the caret there with nothing selected.
        .Property<&F::CaretPosition, [](F& field, int at) { field.SetSelection(at, at); }>("CaretPosition")
        // The label that shows the text; nil for none.
        .Property<&F::TextComponent, &F::SetTextComponent>("TextComponent")
        // The graphic that is enabled while the text is empty; nil for none.
        .Property<&F::Placeholder, &F::SetPlaceholder>("Placeholder")
        // What may be typed, and whether it is hidden as a password; `Standard` by default. A change leaves the
        // present text as it is.
        .Property<&F::GetContentType, &F::SetContentType>("ContentType")
        // Whether the text is one line (the default) or wraps, with Return submitting or beginning a line. A
        // change leaves the present text as it is.
        .Property<&F::GetLineType, &F::SetLineType>("LineType")
        // The most 16-bit units that may be typed, 0 for no limit but 16,384; a change leaves the present text as
        // it is.
        .Property<&F::CharacterLimit, &F::SetCharacterLimit>("CharacterLimit")
        // Whether typing and erasing change nothing, while the text can still be selected.
        .Field<&F::ReadOnly>("ReadOnly")
        // The colour behind the selected text; the caret has the label's colour.
        .Field<&F::SelectionColor>("SelectionColor");

    ui.Class<InputField, F>("InputField")
        // Called with the text so far, the position and each typed 16-bit unit, in place of the content type's
        // rule; gives the unit to insert, or 0 for none. Nil keeps the rule.
        .Field<&InputField::ValidateInput>("ValidateInput");
    kit.Class<RichTextInputField, F>("RichTextInputField")
        // Called with the text so far, the position and each typed 16-bit unit, in place of the content type's
        // rule; gives the unit to insert, or 0 for none. Nil keeps the rule.
        .Field<&RichTextInputField::ValidateInput>("ValidateInput");
}

void BindRichText(const Module& kit) {
    kit.Class<RichTextFontAsset, Asset>("RichTextFontAsset")
        // A font asset of the built-in font, without a material.
        .Constructor<>()
        // The font; nil for the built-in one.
        .Field<&RichTextFontAsset::Font>("Font")
        // The material of the labels in this font that have none of their own; nil for "UI/Default".
        .Field<&RichTextFontAsset::Material>("Material");

    using Sprites = RichTextSpriteAsset;
    kit.Class<Sprites, Asset>("RichTextSpriteAsset")
        // An asset without pictures.
        .Constructor<>()
        // (name, sprite, scale) Adds a picture that a label shows by that name, or by its number from 0, at that
        // height in font sizes; an empty name is the sprite's.
        .Method<[](Sprites& self, std::string name, Sprite& sprite, float scale) {
            self.Sprites.push_back({std::move(name), sprite, scale});
        }>("Add", Defaults(1))
        // How many pictures it has.
        .Getter<[](Sprites& self) { return static_cast<int>(self.Sprites.size()); }>("Count");

    kit.Enum<RichTextStyle>("RichTextStyle");
    kit.Enum<RichTextAlignment>("RichTextAlignment");
    using R = RichTextText;
    kit.Class<R, Label>("RichTextText")
        // (text, keepInStep) Shows the text once the language manager's hook has passed it, nil as empty; the flag
        // asks for `Text` to be kept in step, which it always is.
        .Method<[](R& label, OptionalText text, bool) { SetRichText(label, std::move(text), {}); }>("SetText")
        // (units) Shows the text of those 16-bit units, once the language manager's hook has passed it.
        .Method<[](R& label, const Units& units) { SetRichUnits(label, units, 0, std::ssize(units)); }>("SetText")
        // (units, start, length) Shows the text of that many 16-bit units from the start, once the language
        // manager's hook has passed it; a range outside the units is an error.
        .Method<&SetRichUnits>("SetText")
        // (builder) Shows the builder's text, once the language manager's hook has passed it.
        .Method<[](R& label, const StringBuilder& builder) { SetRichText(label, builder.text, {}); }>("SetText")
        // (text, ...numbers) Shows the text with number n in place of "{n}", or with two decimals in place of
        // "{n:2}" or "{n:0.00}", once the hook has passed it; more than 8 numbers is an error.
        .Method<&SetRichText>("SetText")
        // (link) The id of the link at that index from 0; an index outside the links is an error.
        .Method<&R::LinkId>("GetLinkId")
        // (link) The text of the link at that index from 0, without tags; an index outside the links is an error.
        .Method<&R::LinkText>("GetLinkText")
        // (pixel) The index of the link at a point of the screen, in pixels; -1 for none.
        .Method<&R::FindLink>("FindLink")
        // (pixel) The index of the character at a point of the screen, in pixels, tags not counted; -1 for none.
        .Method<&R::FindCharacter>("FindCharacter")
        // How many links the text has.
        .Getter<&R::LinkCount>("LinkCount")
        // The text without its tags.
        .Getter<&R::ParsedText>("ParsedText")
        // The text that it shows, tags included; writing it is the one way past the language manager's hook, and
        // nil is empty.
        .Property<&R::GetText, [](R& label, const OptionalText& text) { label.SetText(text.value_or("")); }>(
            "Text")
        // The font asset, whose material it draws with unless it has its own; nil for the built-in font.
        .Property<&R::GetFont, &R::SetFont>("Font")
        // The pictures that its sprite tags show; nil for none.
        .Property<&R::SpriteAsset, &R::SetSpriteAsset>("SpriteAsset")
        // `FontStyle`, under the rich-text package's own enumeration.
        .Property<[](const R& label) { return static_cast<RichTextStyle>(label.GetFontStyle()); },
                  [](R& label, RichTextStyle style) { label.SetFontStyle(static_cast<FontStyle>(style)); }>(
            "fontStyle")
        // `Alignment`, under the rich-text package's own enumeration.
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
