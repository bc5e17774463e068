/*
 * Names the size of the box after the fields of `SolidCollider`.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/Fields.h"

namespace gamehost {

void BoxCollider::Describe(Fields& fields) {
    SolidCollider::Describe(fields);
    fields("Size", Size);
}

}  // namespace gamehost
