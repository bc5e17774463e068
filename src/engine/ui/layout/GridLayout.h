#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace gamehost {

/// Puts the children into cells of one size, row by row from the top left, as many to a row as fit.
class GridLayout final : public LayoutGroup {
public:
    Vector2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size) { SetField(m_cellSize, size); }
    Vector2 Spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing) { SetField(m_spacing, spacing); }
    /// Above 0: that many to a row, whatever fits.
    int Columns() const { return m_columns; }
    void SetColumns(int count) { SetField(m_columns, count); }
    /// Above 0, and without `Columns`: that many rows, filled column by column.
    int Rows() const { return m_rows; }
    void SetRows(int count) { SetField(m_rows, count); }

    LayoutSizes Measure(Axis axis) override;
    void Describe(Fields& fields) override;

private:
    struct Shape {
        /// Columns and rows.
        std::array<int, 2> cells;
        /// The axis along which neighbours follow each other.
        Axis direction;
    };

    Shape ShapeFor(int count) const;
    float Length(Axis axis, int cells) const;
    void Arrange(Axis axis) override;

    Vector2 m_cellSize{100};
    Vector2 m_spacing{};
    int m_columns = 0;
    int m_rows = 0;
};

}  // namespace gamehost
