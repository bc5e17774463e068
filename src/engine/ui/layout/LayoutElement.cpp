/*
 * Names the element's size wishes and its ignore flag as fields, after those of its base class.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/scene/Fields.h"

namespace gamehost {

void LayoutElement::Describe(Fields& fields) {
    UIComponent::Describe(fields);
    fields("MinSize", m_min);
    fields("PreferredSize", m_preferred);
    fields("FlexibleSize", m_flexible);
    fields("IgnoreLayout", m_ignoreLayout);
}

}  // namespace gamehost
