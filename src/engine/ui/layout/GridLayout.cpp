/*
 * Sizes and places children in a grid of equal cells. `ShapeFor` settles the columns, the rows and
 * the filling direction, and both `Measure` and `Arrange` build on it. Unless the columns or rows
 * are fixed, the shape follows from the current width, so the horizontal axis must be arranged
 * before heights are measured.
 */
#include "engine/ui/layout/GridLayout.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace gamehost {

LayoutSizes GridLayout::Measure(Axis axis) {
    const int count = static_cast<int>(Members().size());
    const auto sizeOf = [&](int cells) { return Length(axis, cells) + PaddingAlong(axis); };
    // Where the width decides the columns, it cannot follow from them: ask for a square.
    if (axis == kAxisX && m_columns <= 0 && m_rows <= 0)
        return {sizeOf(1), sizeOf(static_cast<int>(std::ceil(std::sqrt(count))))};
    const float size = sizeOf(ShapeFor(count).cells[axis]);
    return {size, size};
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("CellSize", m_cellSize);
    fields("Spacing", m_spacing);
    fields("Columns", m_columns);
    fields("Rows", m_rows);
}

GridLayout::Shape GridLayout::ShapeFor(int count) const {
    if (count == 0) return {{0, 0}, kAxisX};
    // Division rounded up: 7 children at 3 to a line need 6 / 3 + 1 = 3 lines.
    const auto linesOf = [count](int perLine) { return (count - 1) / perLine + 1; };
    if (m_columns <= 0 && m_rows > 0) return {{linesOf(m_rows), std::min(m_rows, count)}, kAxisY};

    // The last cell has no spacing after it, so one is added to the room: 320 pixels with cells of
    // 100 and spacing of 10 give 330 / 110 = 3. The small extra keeps rounding from losing a cell
    // that just fits.
    const float fitting = (Room(kAxisX) + m_spacing.x + 0.001f) / (m_cellSize.x + m_spacing.x);
    const float wanted = m_columns > 0 ? static_cast<float>(m_columns) : fitting;
    // Capped by the count while still a float, since a tiny cell size can give a number too large
    // for an int. There is at least one column, however narrow the room.
    const int columns = wanted >= 1 ? static_cast<int>(std::min(wanted, static_cast<float>(count))) : 1;
    return {{columns, linesOf(columns)}, kAxisX};
}

float GridLayout::Length(Axis axis, int cells) const {
    return cells > 0 ? static_cast<float>(cells) * (m_cellSize[axis] + m_spacing[axis]) - m_spacing[axis] : 0;
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<RectTransform*> members = Members();
    const Shape shape = ShapeFor(static_cast<int>(members.size()));
    const int perLine = shape.cells[shape.direction];
    const float start = StartOf(axis, Length(axis, shape.cells[axis]));
    for (int i = 0; i < std::ssize(members); ++i) {
        // With 3 to a row, child 5 lands in column 5 % 3 = 2 and row 5 / 3 = 1, counted from 0.
        const auto cell = static_cast<float>(axis == shape.direction ? i % perLine : i / perLine);
        members[i]->PlaceFromStart(axis, start + cell * (m_cellSize[axis] + m_spacing[axis]), m_cellSize[axis]);
    }
}

}  // namespace gamehost
