/*
 * Lines children up in a row or a column. `MeasureChildren` collects their wishes along one axis
 * and `Total` joins them, which gives the group's own wishes in `Measure` and the basis for
 * sharing out space in `Arrange`. Along the line children divide the room between them; across it
 * each is sized by itself.
 */
#include "engine/ui/layout/LineLayout.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace gamehost {

LayoutSizes LineLayout::Measure(Axis axis) {
    const LayoutSizes total = Total(MeasureChildren(axis), axis);
    return {total.min + PaddingAlong(axis), total.preferred + PaddingAlong(axis), total.flexible};
}

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("Spacing", m_spacing);
    fields("ChildWidth", m_childWidth);
    fields("ChildHeight", m_childHeight);
    fields("Reverse", m_reverse);
}

std::vector<LineLayout::Child> LineLayout::MeasureChildren(Axis axis) const {
    const ChildSizing sizing = axis == kAxisX ? m_childWidth : m_childHeight;
    std::vector<Child> children;
    for (RectTransform* member : Members()) {
        const float own = member->SizeDelta()[axis];
        // A kept size is both minimum and preferred, with no flexible share, so the arithmetic of
        // `ArrangeAlong` gives it back unchanged.
        LayoutSizes sizes =
            sizing == ChildSizing::Keep ? LayoutSizes{own, own, 0} : Layout::Measure(member->Owner(), axis);
        if (sizing == ChildSizing::Fill) sizes.flexible = std::max(sizes.flexible, 1.0f);
        children.push_back({member, sizes});
    }
    if (m_reverse) std::ranges::reverse(children);
    return children;
}

LayoutSizes LineLayout::Total(std::span<const Child> children, Axis axis) const {
    const bool along = axis == m_direction;
    // Along the line sizes add up; across it the largest decides. Children of 30 and 50 with
    // spacing 10 ask for 90 along and 50 across.
    const auto join = [along](float a, float b) { return along ? a + b : std::max(a, b); };
    // The check for an empty list matters, since `size() - 1` is unsigned and would wrap round.
    const float gaps = along && !children.empty() ? m_spacing * static_cast<float>(children.size() - 1) : 0;
    LayoutSizes total{gaps, gaps, 0};
    for (const auto& [rectangle, sizes] : children)
        total = {join(total.min, sizes.min), join(total.preferred, sizes.preferred),
                 join(total.flexible, sizes.flexible)};
    return total;
}

void LineLayout::Arrange(Axis axis) {
    const std::vector<Child> children = MeasureChildren(axis);
    axis == m_direction ? ArrangeAlong(children, axis) : ArrangeAcross(children, axis);
}

void LineLayout::ArrangeAlong(std::span<const Child> children, Axis axis) const {
    // All get their minimum, then grow together towards their preferred size, then share what is left.
    const LayoutSizes total = Total(children, axis);
    // Children do not go below their minimum; if the room is too small for that, the line
    // overflows.
    const float room = std::max(Room(axis), total.min);
    // Minimums of 100 and preferred sizes of 300 in a room of 200 give 0.5, so all get halfway.
    // The divisor cannot be zero: room is at least the minimum, and this branch needs it below the
    // preferred total.
    const float growth = room < total.preferred ? (room - total.min) / (total.preferred - total.min) : 1;
    // With 60 left over and flexible figures of 1 and 2, the children gain 20 and 40.
    const float share = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) / total.flexible : 0;

    // Flexible children use up the whole room, so alignment shows only when there are none.
    float position = StartOf(axis, total.flexible > 0 ? room : std::min(room, total.preferred));
    for (const auto& [rectangle, sizes] : children) {
        const float size = std::lerp(sizes.min, sizes.preferred, growth) + sizes.flexible * share;
        rectangle->PlaceFromStart(axis, position, size);
        position += size + m_spacing;
    }
}

void LineLayout::ArrangeAcross(std::span<const Child> children, Axis axis) const {
    const float room = Room(axis);
    for (const auto& [rectangle, sizes] : children) {
        // A flexible child takes the full room, another its preferred size if that fits, but
        // neither less than its minimum.
        const float size = std::max(sizes.min, sizes.flexible > 0 ? room : std::min(room, sizes.preferred));
        rectangle->PlaceFromStart(axis, StartOf(axis, size), size);
    }
}

}  // namespace gamehost
