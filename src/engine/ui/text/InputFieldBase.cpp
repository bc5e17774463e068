/*
 * Turns keys, pointer presses and script calls into edits of `m_editor`, and carries the result to
 * the string, the label, the caret and the on-screen keyboard. The editor works in UTF-16 and
 * `m_text` is its UTF-8 copy, brought up to date by `Commit`, which also notifies listeners.
 * Editing lasts from `Activate`, which opens `m_keyboard`, to `Deactivate`, which takes it away.
 * In between, `OnFrame` feeds in key events, and `OnLateFrame` scrolls to the caret and draws it.
 * Listeners may change the field, so focus and label are tested again after calls that can reach
 * them.
 */
#include "engine/ui/text/InputFieldBase.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/render/Window.h"
#include "engine/text/TextBreaks.h"
#include "engine/ui/text/InputCaret.h"
#include "engine/ui/text/Label.h"

namespace gamehost {
namespace {

constexpr double kBlinkSeconds = 0.5;
constexpr float kCaretWidth = 2;
/// Beyond either end of any line.
constexpr float kFar = 1e6f;

}  // namespace

void InputFieldBase::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("Text", m_text);
    fields("TextComponent", m_label);
    fields("Placeholder", m_placeholder);
    fields("ContentType", m_rules.content);
    fields("LineType", m_rules.lines);
    fields("CharacterLimit", m_rules.limit);
    fields("ReadOnly", ReadOnly);
    fields("SelectionColor", SelectionColor);
    fields("OnValueChanged", OnValueChanged);
    fields("OnSubmit", OnSubmit);
    fields("OnEndEdit", OnEndEdit);
}

void InputFieldBase::ListMethods(Methods& methods) {
    Selectable::ListMethods(methods);
    methods("SetText", [this](const std::string& text) { SetText(text); });
    methods("Activate", [this] { Activate(); });
}

void InputFieldBase::OnFieldsChanged() {
    Selectable::OnFieldsChanged();
    // Field values go straight into the editor, without the typing rules and without
    // `OnValueChanged`.
    m_editor.SetUnits(ToUtf16(m_text));
    if (IsCreated()) ShowText();
}

void InputFieldBase::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputFieldBase::OnDisable() {
    Selectable::OnDisable();
    Deactivate();
}

// The text

void InputFieldBase::SetText(std::string_view text) {
    Replace(text);
    Commit();
}

void InputFieldBase::SetTextWithoutNotify(std::string_view text) {
    Replace(text);
    Commit(false);
}

// Puts the text through the rules as if typed into an empty field, so limits and validators hold
// for scripts too. `m_text` stays as it was until `Commit`, which needs the old value to see a
// change. Equal text returns early and leaves the selection alone.
void InputFieldBase::Replace(std::string_view text) {
    if (text == m_text) return;
    TextEditor replacement;
    m_rules.Type(replacement, ToUtf16(text), Validator());
    m_editor = std::move(replacement);
}

// Called after caret moves as well as edits: the blink restarts each time, so the caret is visible
// right after any action, but label and listeners hear only of changed text. The listeners come
// last, when the field is consistent, and get the local string, which stays intact if they set the
// text again.
void InputFieldBase::Commit(bool notify) {
    m_blinkStart = Time::UnscaledNow();
    const std::string text = ToUtf8(m_editor.Units());
    if (std::exchange(m_text, text) == text) return;
    ShowText();
    if (notify) OnValueChanged.Invoke(text);
}

void InputFieldBase::SetTextComponent(const Handle<Label>& label) {
    if (m_label) m_label->SetViewport(std::nullopt);
    // The caret lives under the old label, so it goes with it; `ShowCaret` makes another under the
    // new one.
    if (const auto caret = std::exchange(m_caret, {})) caret->Owner().Destroy();
    m_label = label;
    ShowText();
}

void InputFieldBase::SetSelection(int anchor, int caret) {
    m_editor.Select(anchor, caret);
    m_blinkStart = Time::UnscaledNow();
}

// The focus

void InputFieldBase::Activate() {
    if (IsFocused() || !IsInteractable()) return;
    // This ends the editing of another field, whose listeners may do anything.
    Select();
    if (IsFocused() || !IsInteractable()) return;
    m_keyboard = OnScreenKeyboard::Open(m_text);
    // What Escape puts back.
    m_textBeforeEditing = m_text;
    m_canceled = false;
    m_focusFrame = Time::FrameCount();
    SetSelection(m_editor.Length(), m_editor.Length());
    // Needed though the text is the same, since tags are shown as typed during editing.
    ShowText();
}

// Taking the keyboard out first makes a nested or repeated call return at once, so `OnEndEdit` is
// raised once per editing. It is raised last, after the scroll and the label are reset.
void InputFieldBase::Deactivate() {
    const auto keyboard = std::exchange(m_keyboard, nullptr);
    if (!keyboard) return;
    keyboard->Close();
    if (const auto caret = std::exchange(m_caret, {})) caret->Owner().Destroy();
    m_scroll = 0;
    ShowText();
    OnEndEdit.Invoke(m_text);
}

void InputFieldBase::OnDeselect() {
    Selectable::OnDeselect();
    Deactivate();
}

// Pointers

void InputFieldBase::OnPointerDown(PointerEventData& pointer) {
    Selectable::OnPointerDown(pointer);
    Activate();
    // `Activate` has put the caret at the end of the text; this moves it to the pressed spot, or
    // with Shift extends the selection to there.
    MoveToPixel(pointer.Position, Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift));
    if (pointer.ClickCount < 2 || !IsFocused()) return;
    // Word bounds would give away where the hidden text has its breaks, so a double click takes
    // all of it.
    if (m_rules.IsSecret()) return SelectAll();
    const auto [begin, end] = TextBreaks::WordAround(m_editor.Units(), m_editor.Caret());
    SetSelection(begin, end);
}

void InputFieldBase::OnDrag(PointerEventData& pointer) {
    MoveToPixel(pointer.Position, true);
}

void InputFieldBase::MoveToPixel(Vector2 pixel, bool extend) {
    const auto point = IsFocused() && m_label ? m_label->LocalPointAt(pixel) : std::nullopt;
    if (!point) return;
    m_editor.MoveTo(m_label->CurrentLayout().CaretAt(*point), extend);
    // The text is unchanged here, so this just restarts the blink.
    Commit();
}

// Keys

void InputFieldBase::OnFrame() {
    if (IsFocused() && (!m_keyboard->IsActive() || !IsInteractable())) Deactivate();
    // The key that opened the field is not meant for it.
    if (!IsFocused() || m_focusFrame == Time::FrameCount()) return;
    for (const KeyEvent& event : Input::KeyEvents())
        if (IsFocused()) Take(event);
}

// The branches change the editor, and the one `Commit` at the end publishes the result, so the
// next event and its listeners find `m_text` up to date.
void InputFieldBase::Take(const KeyEvent& event) {
    if (event.kind == KeyEvent::Kind::Text) {
        Type(event.text);
    } else if (event.kind == KeyEvent::Kind::KeyDown) {
        event.modifiers.control || event.modifiers.command ? PressWithControl(event) : Press(event);
    }
    Commit();
}

void InputFieldBase::Press(const KeyEvent& key) {
    const bool extend = key.modifiers.shift;
    switch (key.key) {
        case KeyCode::LeftArrow: return m_editor.StepLeft(extend);
        case KeyCode::RightArrow: return m_editor.StepRight(extend);
        case KeyCode::UpArrow: return MoveByLine(-1, extend);
        case KeyCode::DownArrow: return MoveByLine(1, extend);
        case KeyCode::Home: return MoveToLineEdge(false, extend);
        case KeyCode::End: return MoveToLineEdge(true, extend);
        case KeyCode::Backspace: return Erase(&TextEditor::EraseBackward);
        case KeyCode::Delete: return Erase(&TextEditor::EraseForward);
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
            if (m_rules.lines == LineType::MultiLineNewline) return Type("\n");
            OnSubmit.Invoke(m_text);
            return Deactivate();
        case KeyCode::Escape:
            m_canceled = true;
            m_editor.SetUnits(ToUtf16(m_textBeforeEditing));
            // Committed here rather than in `Take`, so that `OnEndEdit`, raised by `Deactivate`,
            // already gets the restored text.
            Commit();
            return Deactivate();
        default: return;
    }
}

void InputFieldBase::PressWithControl(const KeyEvent& key) {
    // Decided before anything is erased. A secret field can be cut from but puts nothing on the
    // clipboard; a read-only one is copied from but not erased, as `Erase` refuses.
    const bool copies = (key.key == KeyCode::C || key.key == KeyCode::X) && m_editor.HasSelection();
    if (copies && !m_rules.IsSecret()) Window::SetClipboard(ToUtf8(m_editor.Selection()));
    if (copies && key.key == KeyCode::X) Erase(&TextEditor::EraseForward);
    if (key.key == KeyCode::V) Type(Window::Clipboard());
    if (key.key == KeyCode::A) SelectAll();
}

void InputFieldBase::Type(std::string_view text) {
    // `ReadOnly` stops typing, pasting and erasing, but not `SetText`, which works on an editor of
    // its own.
    if (!ReadOnly) m_rules.Type(m_editor, ToUtf16(text), Validator());
}

void InputFieldBase::Erase(void (TextEditor::*erase)()) {
    if (!ReadOnly) (m_editor.*erase)();
}

void InputFieldBase::MoveByLine(int lines, bool extend) {
    if (!m_label) return;
    const TextLayout& layout = m_label->CurrentLayout();
    const int line = layout.LineOf(m_editor.Caret()) + lines;
    if (line < 0 || line >= std::ssize(layout.Lines()))
        return m_editor.MoveTo(line < 0 ? 0 : m_editor.Length(), extend);
    m_editor.MoveTo(layout.CaretOnLine(line, layout.CaretRect(m_editor.Caret()).x), extend);
}

void InputFieldBase::MoveToLineEdge(bool end, bool extend) {
    if (!m_label) return;
    const TextLayout& layout = m_label->CurrentLayout();
    m_editor.MoveTo(layout.CaretOnLine(layout.LineOf(m_editor.Caret()), end ? kFar : -kFar), extend);
}

// What it shows

void InputFieldBase::ShowText() {
    if (m_placeholder) m_placeholder->SetEnabled(m_text.empty());
    const Handle<Label> label = m_label;
    if (!label) return;
    label->SetViewport({{.axis = m_rules.lines == LineType::SingleLine ? kAxisX : kAxisY,
                         .scroll = m_scroll,
                         .tags = AppliesTags() && !IsFocused()}});
    // One star for each position the editor counts, so that caret positions found in the label's
    // layout are valid in the editor.
    if (label) label->SetText(m_rules.IsSecret() ? std::string(m_editor.Length(), '*') : m_text);
}

void InputFieldBase::OnLateFrame() {
    if (!IsFocused()) return;
    m_keyboard->Text = m_text;
    m_keyboard->Selection = {m_editor.SelectionBegin(), m_editor.SelectionEnd() - m_editor.SelectionBegin()};
    // Scrolling comes before the caret is drawn, because it can change the layout from which the
    // caret's rectangles are read.
    if (m_label) ScrollToCaret();
    if (m_label) ShowCaret();
}

void InputFieldBase::ScrollToCaret() {
    const Axis axis = m_rules.lines == LineType::SingleLine ? kAxisX : kAxisY;
    const TextLayout& layout = m_label->CurrentLayout();
    const Rect view = Inset(m_label->GetRect(), {0, 0, kCaretWidth, 0});
    const Rect caret = layout.CaretRect(m_editor.Caret()), first = layout.CaretRect(0),
               last = layout.CaretRect(m_editor.Length());
    const float textMin = std::min(first.Min()[axis], last.Min()[axis]);
    const float textMax = std::max(first.Max()[axis], last.Max()[axis]);

    // The layout's rectangles already include the present scroll, so this is a change to it. Text
    // that fits undoes the scroll entirely.
    float shift = -m_scroll;
    if (textMax - textMin > view.Size()[axis]) {
        // Far enough to show the caret, and never so far that there is a gap at either end.
        shift = std::max(0.0f, view.Min()[axis] - caret.Min()[axis]) +
                std::min(0.0f, view.Max()[axis] - caret.Max()[axis]);
        // With a view from 0 to 100, text from 0 to 150 and the caret at 130, the shift is -30,
        // within the bounds of -50 and 0.
        shift = glm::clamp(shift, view.Max()[axis] - textMax, view.Min()[axis] - textMin);
    }
    // Tiny shifts would lay the text out again for nothing; written this way round, the test also
    // returns on NaN.
    if (!(std::abs(shift) > 0.01f)) return;
    m_scroll += shift;
    ShowText();
}

void InputFieldBase::ShowCaret() {
    if (!m_caret) {
        m_caret = SceneObject::New("Caret", &m_label->Owner())->AddComponent<InputCaret>();
        // Otherwise the caret could catch pointer events meant for the field.
        m_caret->RaycastTarget = false;
    }
    // The same pivot and a stretched rectangle give the caret the label's local space, in which
    // the layout's rectangles are measured.
    m_caret->GetRectTransform().SetPivot(m_label->GetRectTransform().Pivot());
    m_caret->GetRectTransform().Stretch();
    m_caret->SetColor(m_editor.HasSelection() ? SelectionColor : m_label->GetColor());

    const TextLayout& layout = m_label->CurrentLayout();
    std::vector<Rect> rects = layout.RangeRects(m_editor.SelectionBegin(), m_editor.SelectionEnd());
    // Shown in the first half of each second: 0.3 s after the last action it is visible, at 0.7 s
    // hidden, at 1.2 s visible again.
    if (!m_editor.HasSelection() &&
        std::fmod(Time::UnscaledNow() - m_blinkStart, 2 * kBlinkSeconds) < kBlinkSeconds) {
        rects.push_back(layout.CaretRect(m_editor.Caret()));
        rects.back().width = kCaretWidth;
    }
    const Rect view = Inset(m_label->GetRect(), {0, 0, -kCaretWidth, 0});
    // Clamping both corners cuts off what lies out of view: in a view from 0 to 100, a span of 90
    // to 130 becomes 90 to 100, and one of 120 to 130 shrinks to no width.
    for (Rect& rect : rects)
        rect = Rect::Between(glm::clamp(rect.Min(), view.Min(), view.Max()),
                             glm::clamp(rect.Max(), view.Min(), view.Max()));
    m_caret->SetRects(rects);
}

}  // namespace gamehost
