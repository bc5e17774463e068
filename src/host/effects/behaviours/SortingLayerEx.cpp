/*
 * Copies the layer name and the order into the renderer at creation; a later change of either
 * field takes effect only through another `modify` call.
 */
#include "host/effects/behaviours/SortingLayerEx.h"

#include "engine/scene/Fields.h"

namespace gamehost {

void SortingLayerEx::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("SortingLayer", SortingLayer);
    fields("OrderInLayer", OrderInLayer);
}

void SortingLayerEx::modify() {
    m_renderer = GetComponent<Renderer>();
    if (!m_renderer) return;
    m_renderer->SortingLayerName = SortingLayer;
    m_renderer->SortingOrder = OrderInLayer;
}

}  // namespace gamehost
