#include "engine/ui/RectMask.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace gamehost {

void RectMask::PerformClipping() {
    const auto area = CombinedArea(ClassOf<RectMask>());
    if (area && std::exchange(m_area, *area) != area) GetCanvas()->Sorter().Content().MarkBatchesStale();
}

void RectMask::Describe(Fields& fields) {
    Clipper::Describe(fields);
    fields("Padding", Padding);
    fields("Softness", Softness);
}

void RectMask::OnEnable() {
    Clipper::OnEnable();
    Canvas::MarkHierarchyChanged(Owner());
}

void RectMask::OnDisable() {
    Clipper::OnDisable();
    Canvas::MarkHierarchyChanged(Owner());
}

}  // namespace gamehost
