#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace gamehost {

/// How a row or a column sizes its children along one axis.
enum class ChildSizing {
    Keep,       ///< They keep the size that they have.
    Preferred,  ///< What they ask for: less when room is short, more when they are flexible.
    Fill,       ///< As `Preferred`, but all count as flexible.
};

/// Lines the children up.
class LineLayout : public LayoutGroup {
public:
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { SetField(m_spacing, spacing); }
    ChildSizing ChildWidth() const { return m_childWidth; }
    void SetChildWidth(ChildSizing sizing) { SetField(m_childWidth, sizing); }
    ChildSizing ChildHeight() const { return m_childHeight; }
    void SetChildHeight(ChildSizing sizing) { SetField(m_childHeight, sizing); }
    bool IsReversed() const { return m_reverse; }
    void SetReverse(bool reverse) { SetField(m_reverse, reverse); }

    LayoutSizes Measure(Axis axis) override;
    void Describe(Fields& fields) override;

protected:
    explicit LineLayout(Axis direction) : m_direction(direction) {}

private:
    struct Child {
        RectTransform* rectangle;
        LayoutSizes sizes;
    };

    std::vector<Child> MeasureChildren(Axis axis) const;
    /// Without the padding.
    LayoutSizes Total(std::span<const Child> children, Axis axis) const;
    void Arrange(Axis axis) override;
    void ArrangeAlong(std::span<const Child> children, Axis axis) const;
    void ArrangeAcross(std::span<const Child> children, Axis axis) const;

    Axis m_direction;
    float m_spacing = 0;
    ChildSizing m_childWidth = ChildSizing::Keep;
    ChildSizing m_childHeight = ChildSizing::Keep;
    bool m_reverse = false;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(kAxisX) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(kAxisY) {}
};

}  // namespace gamehost
