/*
 * Edits UTF-16 text around an anchor and a caret. Caret moves and edits end in Select, which
 * settles both positions, so the stored text must be changed before they are set.
 */
#include "engine/text/TextEditor.h"

#include <unicode/utf16.h>

#include "engine/text/TextBreaks.h"

namespace gamehost {

int TextEditor::Settled(int position) const {
    // Clamping comes first, so that the unit is read only inside the text. A position before a
    // trailing surrogate moves back by one.
    position = std::clamp(position, 0, Length());
    const bool insidePair = position > 0 && position < Length() && U16_IS_TRAIL(m_units[position]);
    return position - insidePair;
}

void TextEditor::SetUnits(std::u16string units) {
    m_units = std::move(units);
    Select(m_anchor, m_caret);
}

std::u16string_view TextEditor::Selection() const {
    return std::u16string_view(m_units).substr(SelectionBegin(), SelectionEnd() - SelectionBegin());
}

void TextEditor::Select(int anchor, int caret) {
    m_anchor = Settled(anchor);
    m_caret = Settled(caret);
}

void TextEditor::StepLeft(bool extend) {
    MoveTo(HasSelection() && !extend ? SelectionBegin() : TextBreaks::PreviousLetter(m_units, m_caret), extend);
}

void TextEditor::StepRight(bool extend) {
    MoveTo(HasSelection() && !extend ? SelectionEnd() : TextBreaks::NextLetter(m_units, m_caret), extend);
}

void TextEditor::Insert(std::u16string_view units) {
    const int begin = SelectionBegin();
    m_units.replace(begin, SelectionEnd() - begin, units);
    MoveTo(begin + static_cast<int>(units.size()), false);
}

void TextEditor::EraseBackward() {
    // Moves one unit, not one letter. After a surrogate pair at 0 and 1, caret 2 goes to 1 and
    // settles at 0, so the pair goes as a whole. At 0 nothing is selected or erased.
    if (!HasSelection()) MoveTo(m_caret - 1, true);
    Insert({});
}

void TextEditor::EraseForward() {
    if (!HasSelection()) StepRight(true);
    Insert({});
}

}  // namespace gamehost
