/*
 * Points the draw item at the filter's mesh or, when there is no filter or it holds no mesh, lets
 * the first `ShapeSource` on the object fill the item; with neither, the item is left untouched.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"

namespace gamehost {

void MeshRenderer::Shape(DrawItem& item, const Camera*) {
    const auto filter = GetComponent<MeshFilter>();
    if (filter && filter->Mesh) {
        item.geometry = &filter->Mesh->GetGeometry();
        return;
    }
    for (Component* component : Owner().Components())
        if (auto* source = dynamic_cast<ShapeSource*>(component)) return source->Shape(item);
}

}  // namespace gamehost
