/*
 * Gives each axis its own fit mode: Arrange measures the layout of the component's own object and
 * sets that side of the rectangle, while an axis in mode None keeps its size.
 */
#include "engine/ui/layout/SizeFitter.h"

#include "engine/scene/Fields.h"

namespace gamehost {

void SizeFitter::Describe(Fields& fields) {
    LayoutController::Describe(fields);
    fields("Horizontal", m_horizontal);
    fields("Vertical", m_vertical);
}

void SizeFitter::Arrange(Axis axis) {
    const FitMode mode = axis == kAxisX ? m_horizontal : m_vertical;
    if (mode == FitMode::None) return;
    const LayoutSizes sizes = Layout::Measure(Owner(), axis);
    GetRectTransform().SetSize(axis, mode == FitMode::Min ? sizes.min : sizes.preferred);
}

}  // namespace gamehost
