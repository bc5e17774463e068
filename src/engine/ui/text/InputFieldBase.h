#pragma once

#include "base/Utf.h"
#include "engine/scene/EngineEvent.h"
#include "engine/ui/text/InputRules.h"
#include "engine/ui/widgets/Selectable.h"

namespace gamehost {

class InputCaret;
class Label;
class OnScreenKeyboard;
struct KeyEvent;

/// A widget that is typed into, and shows its text on a label. It is edited from a press, or `Activate`, until
/// Return, Escape or the selection of something else. Positions count 16-bit units.
class InputFieldBase : public Selectable, public DragHandler {
public:
    const std::string& GetText() const { return m_text; }
    /// Keeps only what could have been typed.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    const Handle<Label>& TextComponent() const { return m_label; }
    void SetTextComponent(const Handle<Label>& label);
    /// Enabled while the text is empty.
    const Handle<Graphic>& Placeholder() const { return m_placeholder; }
    void SetPlaceholder(const Handle<Graphic>& graphic) { SetField(m_placeholder, graphic); }

    // A change of these leaves the present text as it is.
    ContentType GetContentType() const { return m_rules.content; }
    void SetContentType(ContentType type) { SetField(m_rules.content, type); }
    LineType GetLineType() const { return m_rules.lines; }
    void SetLineType(LineType type) { SetField(m_rules.lines, type); }
    int CharacterLimit() const { return m_rules.limit; }
    void SetCharacterLimit(int limit) { m_rules.limit = limit; }

    bool ReadOnly = false;
    /// The caret has the colour of the label.
    Color SelectionColor{0.4f, 0.65f, 1, 0.45f};

    EngineEvent<OptionalText> OnValueChanged;
    /// At Return, before the end of the editing.
    EngineEvent<OptionalText> OnSubmit;
    /// However the editing ended.
    EngineEvent<OptionalText> OnEndEdit;

    bool IsFocused() const { return m_keyboard != nullptr; }
    /// With the caret at the end.
    void Activate();
    void Deactivate();
    /// Escape ended the last editing, and brought back the text from before it.
    bool WasCanceled() const { return m_canceled; }

    int CaretPosition() const { return m_editor.Caret(); }
    int SelectionAnchor() const { return m_editor.Anchor(); }
    void SetSelection(int anchor, int caret);
    void SelectAll() { SetSelection(0, m_editor.Length()); }

    void OnPointerDown(PointerEventData& pointer) override;
    void OnDrag(PointerEventData& pointer) override;
    void OnDeselect() override;

    void Describe(Fields& fields) override;
    void ListMethods(Methods& methods) override;
    void OnFieldsChanged() override;
    void OnFrame() override;
    void OnLateFrame() override;

protected:
    InputFieldBase() = default;

    /// Empty unless scripts have set one.
    virtual InputRules::Validator Validator() const = 0;
    /// Whether the label applies tags in the text while it is not being edited.
    virtual bool AppliesTags() const = 0;

    /// For a callback of the text, the position and the unit.
    static InputRules::Validator AsValidator(const auto& callback);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Take(const KeyEvent& event);
    void Press(const KeyEvent& key);
    void PressWithControl(const KeyEvent& key);
    void Type(std::string_view text);
    void Erase(void (TextEditor::*erase)());
    void MoveByLine(int lines, bool extend);
    void MoveToLineEdge(bool end, bool extend);
    void MoveToPixel(Vector2 pixel, bool extend);
    /// Takes the editor's text as its own, and tells of a change.
    void Commit(bool notify = true);
    void Replace(std::string_view text);

    void ShowText();
    void ScrollToCaret();
    void ShowCaret();

    std::string m_text;
    Handle<Label> m_label;
    Handle<Graphic> m_placeholder;
    InputRules m_rules;

    TextEditor m_editor;
    std::shared_ptr<OnScreenKeyboard> m_keyboard;
    Handle<InputCaret> m_caret;
    std::string m_textBeforeEditing;
    bool m_canceled = false;
    int m_focusFrame = 0;
    double m_blinkStart = 0;
    float m_scroll = 0;
};

InputRules::Validator InputFieldBase::AsValidator(const auto& callback) {
    if (!callback) return nullptr;
    return [callback](std::u16string_view text, int position, char16_t unit) {
        return callback(ToUtf8(text), position, unit);
    };
}

}  // namespace gamehost
