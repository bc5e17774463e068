/*
 * Adds the group's layer and order to the fields that its base class describes.
 */
#include "engine/render/SortingGroup.h"

#include "engine/scene/Fields.h"

namespace gamehost {

void SortingGroup::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("SortingLayerName", SortingLayerName);
    fields("SortingOrder", SortingOrder);
}

}  // namespace gamehost
