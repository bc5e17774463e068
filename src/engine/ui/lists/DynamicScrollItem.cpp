/*
 * Stores what the list last reported, the entry's index and the place in the viewport; the record
 * itself is not kept.
 */
#include "engine/ui/lists/DynamicScrollItem.h"

namespace gamehost {

void DynamicScrollItem::UpdateScrollObject(const std::shared_ptr<DynamicScrollData>&, int index) {
    m_index = index;
}

void DynamicScrollItem::SetPositionInViewport(Vector2 position, Vector2 distanceFromCenter) {
    m_position = position;
    m_distance = distanceFromCenter;
}

}  // namespace gamehost
