#pragma once

#include <algorithm>
#include <string>

namespace gamehost {

/// A text with a caret and a selection, which reaches from the anchor to the caret. Positions count 16-bit units,
/// and never lie outside the text or inside a surrogate pair.
class TextEditor {
public:
    const std::u16string& Units() const { return m_units; }
    int Length() const { return static_cast<int>(m_units.size()); }
    /// The caret and the anchor stay where they are, as far as they can.
    void SetUnits(std::u16string units);

    int Caret() const { return m_caret; }
    int Anchor() const { return m_anchor; }
    int SelectionBegin() const { return std::min(m_anchor, m_caret); }
    int SelectionEnd() const { return std::max(m_anchor, m_caret); }
    bool HasSelection() const { return m_anchor != m_caret; }
    std::u16string_view Selection() const;

    void Select(int anchor, int caret);
    /// With `extend`, the anchor stays.
    void MoveTo(int position, bool extend) { Select(extend ? m_anchor : position, position); }
    /// By one letter with its marks; without `extend`, a selection collapses to its edge.
    void StepLeft(bool extend);
    void StepRight(bool extend);

    /// Takes the place of the selection.
    void Insert(std::u16string_view units);
    // Both erase the selection when there is one.
    /// Only the last mark of a letter, which is how a mistyped mark is mended.
    void EraseBackward();
    void EraseForward();

private:
    int Settled(int position) const;

    std::u16string m_units;
    int m_caret = 0;
    int m_anchor = 0;
};

}  // namespace gamehost
