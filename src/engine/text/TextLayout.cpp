/*
 * Breaks shaped text into lines, fits them to a rectangle and answers hit tests on the result.
 * Redo breaks the text at the full size, may shrink it and drop lines, and then places what is
 * left. Until placing, baselines are measured from the top of the text; afterwards they are in the
 * rectangle's coordinates. Hit tests turn written positions into characters, and read the lines
 * and pens that placing left behind.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <span>

namespace gamehost {
namespace {

/// A text that is given exactly the room that it asked for must fit, whatever the rounding.
constexpr float kSlack = 0.01f;

/// Also for NaN.
float SaneSize(float size) {
    return size > 0 ? std::min(size, TextLayout::kMaxFontSize) : 0;
}

}  // namespace

TextLayout::TextLayout(std::shared_ptr<const ShapedText> text, const Settings& settings) {
    Redo(std::move(text), settings);
}

void TextLayout::Redo(std::shared_ptr<const ShapedText> text, const Settings& settings) {
    m_text = std::move(text);
    m_settings = settings;
    m_pens.clear();
    BreakLines(SaneSize(settings.fontSize));
    if (settings.minFontSize) Shrink(SaneSize(*settings.minFontSize));
    // Follows shrinking, which rebuilds all the lines and would bring dropped ones back. Placing
    // comes last and once, since it shifts the baselines in place and appends to the emptied pens.
    if (settings.vertical == VerticalWrapMode::Truncate) Truncate();
    Place();
}

float TextLayout::FontSizeOf(int character) const {
    const MarkedText::Style& style = m_text->Marked().StyleOf(character);
    return SaneSize(m_fontSize * style.sizeFactor + style.sizeOffset);
}

/// Tries whole sizes only, so that the labels of a list share their glyphs.
void TextLayout::Shrink(float minFontSize) {
    const auto fits = [this] {
        return m_size.x <= m_settings.rect.width + kSlack && m_size.y <= m_settings.rect.height + kSlack;
    };
    // When not even the smallest size fits, the search ends there, and the text is laid out at
    // that size all the same.
    if (fits() || minFontSize >= m_fontSize) return;
    float fitting = minFontSize, tooLarge = m_fontSize;
    while (true) {
        // Halves the range between a size taken as fitting and one that is too large. From 10 and
        // 20, when 13 is the largest that fits, it tries 15, 12, 13 and 14, then stops as the
        // middle of 13 and 14 rounds down to 13.
        const float size = std::floor((fitting + tooLarge) / 2);
        if (size <= fitting) break;
        BreakLines(size);
        (fits() ? fitting : tooLarge) = size;
    }
    // The last size tried may have been too large, so the lines are made once more.
    BreakLines(fitting);
}

void TextLayout::BreakLines(float fontSize) {
    const std::u32string& codes = m_text->Marked().codes;
    m_fontSize = fontSize;
    m_lines.clear();
    int begin = 0;
    while (begin < std::ssize(codes)) {
        // EndOfLine returns more than `begin` in each of its branches, or this loop would not end.
        AddLine(begin, EndOfLine(begin));
        begin = m_lines.back().end;
    }
    // An empty text, or one that ends in a line feed, gets an empty last line for the caret. So
    // there is at least one line, which Measure and VisibleCount rely on.
    if (codes.empty() || codes.back() == '\n') AddLine(begin, begin);
    Measure();
}

int TextLayout::EndOfLine(int begin) const {
    const MarkedText& text = m_text->Marked();
    const bool wraps = m_settings.horizontal == HorizontalWrapMode::Wrap;
    float width = 0;
    for (int character = begin; character < text.Count(); ++character) {
        if (text.codes[character] == '\n') return character + 1;
        width += AdvanceOf(character);
        const bool overflows = wraps && width > m_settings.rect.width + kSlack;
        // Blanks may hang over the edge, and an attached character stays with the one before it.
        // The first character is taken even when it is too wide, so that each line advances.
        if (!overflows || character == begin || m_text->IsBlank(character) || m_text->IsAttached(character))
            continue;
        // Looks back for the latest permitted break. With "ab cd", advances of 10 and a width of
        // 45, the second word's last letter reaches 50; if a break is allowed before "c", the line
        // ends at 3.
        for (int end = character; end > begin; --end)
            if (m_text->MayBreakBefore(end)) return end;
        // A word that is wider than the line.
        return character;
    }
    return text.Count();
}

/// Baselines count down from the top of the first line until the lines are placed.
void TextLayout::AddLine(int begin, int end) {
    Line line{begin, end};
    float pen = 0;
    for (int character = begin; character < end; ++character) {
        const ShapedText::Metrics& metrics = m_text->MetricsOf(character);
        const float size = FontSizeOf(character);
        pen += metrics.advance * size;
        // Blanks move the pen, but the width grows only at the next visible character, so blanks
        // at the end do not count.
        if (!m_text->IsBlank(character)) line.width = pen;
        line.ascent = std::max(line.ascent, metrics.ascent * size);
        line.descent = std::max(line.descent, metrics.descent * size);
    }
    // No character has set the height of an empty line, so it takes that of the base font.
    if (begin == end) {
        line.ascent = m_text->BaseMetrics().ascent * m_fontSize;
        line.descent = m_text->BaseMetrics().descent * m_fontSize;
    }
    // The first line's top is at 0. With ascent 11, descent 3 and spacing 1, the baselines are -11
    // and -25.
    line.baseline = m_lines.empty() ? -line.ascent
                                    : m_lines.back().baseline -
                                          (m_lines.back().descent + line.ascent) * m_settings.lineSpacing;
    m_lines.push_back(line);
}

void TextLayout::Truncate() {
    while (m_lines.size() > 1 && -m_lines.back().Bottom() > m_settings.rect.height + kSlack) m_lines.pop_back();
    // The widest line may be among those dropped, so the size is taken again.
    Measure();
}

void TextLayout::Measure() {
    // Holds only before placing, while the top of the text is 0: a last bottom of -28 means a
    // height of 28. There must be a line.
    m_size = {std::ranges::max(m_lines, {}, &Line::width).width, -m_lines.back().Bottom()};
}

void TextLayout::Place() {
    const Rect& rect = m_settings.rect;
    const Vector2 alignment = FractionOf(m_settings.alignment);
    // With y up, a fraction of 1 puts the text's top at the rectangle's top, and 0 puts its bottom
    // at the rectangle's bottom. For a text 28 high in a rectangle 100 high at y 0, the top is at
    // 100 or 28, and at 64 for one half.
    const float top = rect.y + m_size.y + (rect.height - m_size.y) * alignment.y;
    m_pens.reserve(VisibleCount());
    for (Line& line : m_lines) {
        line.left = rect.x + (rect.width - line.width) * alignment.x;
        line.baseline += top;
        float pen = line.left;
        for (int character = line.begin; character < line.end; ++character) {
            // Lines follow each other without gaps from character 0, so the index of a pen is that
            // of its character. Characters on dropped lines have none.
            m_pens.emplace_back(pen, line.baseline);
            pen += AdvanceOf(character);
        }
    }
}

// Hit tests

int TextLayout::PositionOf(int character) const {
    const MarkedText& text = m_text->Marked();
    return character < text.Count() ? text.characters[character].position : text.length;
}

int TextLayout::CharacterOf(int position) const {
    const auto shown = std::span(m_text->Marked().characters).first(VisibleCount());
    // A position inside a tag belongs to the next character: in "<b>x", with the tag recognised,
    // positions 0 to 3 all give character 0. Positions beyond the shown text give VisibleCount.
    return static_cast<int>(std::ranges::lower_bound(shown, position, {}, &MarkedText::Character::position) -
                            shown.begin());
}

float TextLayout::EdgeOf(int character, const Line& line) const {
    if (character < line.end) return m_pens[character].x;
    // The next character's pen is on another line or does not exist, so the end comes from the
    // last character's own pen and advance.
    return line.begin == line.end ? line.left : m_pens[line.end - 1].x + AdvanceOf(line.end - 1);
}

int TextLayout::LineNear(float y) const {
    // The last line is left out of the search and so is the answer for points below it. A point in
    // the gap between two lines goes to the lower one.
    const auto line =
        std::find_if(m_lines.begin(), m_lines.end() - 1, [y](const Line& each) { return y >= each.Bottom(); });
    return static_cast<int>(line - m_lines.begin());
}

int TextLayout::LineOf(int position) const {
    // Finds the last line that begins at or before the character. A position where the text wraps
    // is thus on the later line, and the end of "a\n" on the empty line.
    const auto next = std::ranges::upper_bound(m_lines, CharacterOf(position), {}, &Line::begin);
    return static_cast<int>(next - m_lines.begin()) - 1;
}

int TextLayout::CharacterAt(Vector2 point) const {
    const Line& line = m_lines[LineNear(point.y)];
    // Unlike the caret, which takes the nearest line, a point in a gap or outside the text hits
    // nothing.
    if (point.y < line.Bottom() || point.y > line.Top()) return -1;
    for (int character = line.begin; character < line.end; ++character)
        if (point.x >= EdgeOf(character, line) && point.x < EdgeOf(character + 1, line)) return character;
    return -1;
}

int TextLayout::LinkAt(Vector2 point) const {
    const int character = CharacterAt(point);
    const auto& links = m_text->Marked().links;
    const auto link = std::ranges::find_if(
        links, [=](const MarkedText::Link& each) { return character >= each.begin && character < each.end; });
    return link == links.end() ? -1 : static_cast<int>(link - links.begin());
}

int TextLayout::CaretOnLine(int index, float x) const {
    const Line& line = m_lines[index];
    // The end of any line but the last is the beginning of the next.
    const int last = &line == &m_lines.back() ? line.end : line.end - 1;
    int nearest = line.begin;
    for (int character = line.begin + 1; character <= last; ++character) {
        // The caret must not stop between a letter and its marks.
        if (character < line.end && m_text->IsAttached(character)) continue;
        if (std::abs(EdgeOf(character, line) - x) < std::abs(EdgeOf(nearest, line) - x)) nearest = character;
    }
    return PositionOf(nearest);
}

Rect TextLayout::CaretRect(int position) const {
    const Line& line = m_lines[LineOf(position)];
    return {EdgeOf(CharacterOf(position), line), line.Bottom(), 0, line.ascent + line.descent};
}

std::vector<Rect> TextLayout::RangeRects(int fromPosition, int toPosition) const {
    const int from = CharacterOf(fromPosition), to = CharacterOf(toPosition);
    std::vector<Rect> rects;
    for (const Line& line : m_lines) {
        const int begin = std::max(from, line.begin), end = std::min(to, line.end);
        if (begin < end)
            rects.push_back(Rect::Between({EdgeOf(begin, line), line.Bottom()}, {EdgeOf(end, line), line.Top()}));
    }
    return rects;
}

}  // namespace gamehost
