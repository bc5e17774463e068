/*
 * Gives the component's one field its name in data.
 */
#include "engine/render/MeshFilter.h"

#include "engine/scene/Fields.h"

namespace gamehost {

void MeshFilter::Describe(Fields& fields) {
    fields("Mesh", Mesh);
}

}  // namespace gamehost
