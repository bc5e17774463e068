#pragma once

#include "engine/core/Alignment.h"
#include "engine/text/ShapedText.h"

namespace gamehost {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

/// A shaped text, broken into lines and placed in a rectangle. Lengths are in the rectangle's units, with y up,
/// and do not depend on the scale at which the text is drawn. Positions count the 16-bit units of the text as it
/// was written, tags included.
class TextLayout {
public:
    static constexpr float kMaxFontSize = 2000;

    struct Settings {
        Rect rect;
        float fontSize = 14;
        /// When it is below `fontSize`, the text shrinks, down to this size, until it fits the rectangle.
        std::optional<float> minFontSize;
        /// A factor of the distance between baselines.
        float lineSpacing = 1;
        Alignment alignment = Alignment::TopLeft;
        HorizontalWrapMode horizontal = HorizontalWrapMode::Wrap;
        /// Truncating drops whole lines, but never the first.
        VerticalWrapMode vertical = VerticalWrapMode::Truncate;

        bool operator==(const Settings&) const = default;
    };

    struct Line {
        /// Its characters, with the line feed that ends it.
        int begin, end;
        /// Without the spaces at its end.
        float width = 0;
        float ascent = 0, descent = 0;
        float left = 0, baseline = 0;

        float Top() const { return baseline + ascent; }
        float Bottom() const { return baseline - descent; }
    };

    TextLayout(std::shared_ptr<const ShapedText> text, const Settings& settings);

    /// Lays a text out again in place, keeping the storage of this layout.
    void Redo(std::shared_ptr<const ShapedText> text, const Settings& settings);

    const ShapedText& Shaped() const { return *m_text; }
    const Settings& GetSettings() const { return m_settings; }
    /// After shrinking.
    float FontSize() const { return m_fontSize; }
    /// Of the lines that are shown.
    Vector2 Size() const { return m_size; }
    /// At least one.
    const std::vector<Line>& Lines() const { return m_lines; }

    // Characters are those of the marked text, so tags do not count.
    /// How many lie on the lines that are shown.
    int VisibleCount() const { return m_lines.back().end; }
    float FontSizeOf(int character) const;
    /// On the baseline, at its left edge.
    Vector2 PenOf(int character) const { return m_pens[character]; }
    /// The position of a character; that of the end of the text for the count.
    int PositionOf(int character) const;

    // Both give -1 when the point hits none.
    int CharacterAt(Vector2 point) const;
    /// An index into the marked text's links.
    int LinkAt(Vector2 point) const;

    /// The caret position nearest to the point.
    int CaretAt(Vector2 point) const { return CaretOnLine(LineNear(point.y), point.x); }
    int CaretOnLine(int index, float x) const;
    int LineOf(int position) const;
    /// Of no width, and as high as its line.
    Rect CaretRect(int position) const;
    /// One rectangle a line.
    std::vector<Rect> RangeRects(int fromPosition, int toPosition) const;

private:
    float AdvanceOf(int character) const { return m_text->MetricsOf(character).advance * FontSizeOf(character); }
    void Shrink(float minFontSize);
    void BreakLines(float fontSize);
    int EndOfLine(int begin) const;
    void AddLine(int begin, int end);
    void Truncate();
    void Measure();
    void Place();

    /// The first character at or after the position, among those shown.
    int CharacterOf(int position) const;
    /// Where the character begins, or the line ends.
    float EdgeOf(int character, const Line& line) const;
    int LineNear(float y) const;

    std::shared_ptr<const ShapedText> m_text;
    Settings m_settings;
    float m_fontSize = 0;
    Vector2 m_size{};
    std::vector<Line> m_lines;
    std::vector<Vector2> m_pens;
};

}  // namespace gamehost
