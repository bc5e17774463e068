/*
 * Turns a component into draw items: the shape that the derived class gives, placed by the
 * transform, goes into the queue once with each material. GetBounds and Submit both get that shape
 * through ShapedItem. The materials are shared until OwnMaterials puts copies in their places,
 * which m_copies remembers.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/DrawQueue.h"
#include "engine/render/Geometry.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace gamehost {

Handle<Material> Renderer::SharedMaterial() const {
    return SharedMaterials.empty() ? FallbackMaterial() : SharedMaterials.front();
}

void Renderer::SetSharedMaterial(Handle<Material> material) {
    if (SharedMaterials.empty()) SharedMaterials.emplace_back();
    SharedMaterials.front() = std::move(material);
}

Handle<Material> Renderer::OwnMaterial() {
    return OwnMaterials().front();
}

// The first step puts the fallback into an empty list, so that OwnMaterial has a front to take. An
// entry that m_copies holds from the last call is kept, one assigned since is copied, and a null
// one stays null.
std::vector<Handle<Material>> Renderer::OwnMaterials() {
    SetSharedMaterial(SharedMaterial());
    for (Handle<Material>& material : SharedMaterials) {
        if (material && std::ranges::count(m_copies, material) == 0)
            material = material->Duplicate().As<Material>();
    }
    return m_copies = SharedMaterials;
}

Bounds Renderer::GetBounds() {
    const DrawItem item = ShapedItem(nullptr);
    return item.geometry ? item.geometry->GetBounds(item.model) : Bounds{GetTransform().Position()};
}

void Renderer::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("SortingLayerName", SortingLayerName);
    fields("SortingOrder", SortingOrder);
    fields("SharedMaterials", SharedMaterials);
}

DrawItem Renderer::ShapedItem(const Camera* camera) {
    DrawItem item{.model = GetTransform().LocalToWorld(), .properties = &Properties};
    Shape(item, camera);
    return item;
}

void Renderer::Submit(DrawQueue& queue) {
    if (!queue.Sees(*this)) return;
    DrawItem item = ShapedItem(queue.GetCamera());
    if (!item.geometry) return;

    // The item is shaped once, and only its material changes from one addition to the next. A null
    // entry is skipped and does not bring in the fallback, which is for an empty list alone.
    const auto submit = [&](const Material* material) {
        if (!material) return;
        item.material = material;
        queue.Begin(*this, {SortingLayers::Find(SortingLayerName), SortingOrder, material->RenderQueue()});
        queue.Add(item);
    };
    if (SharedMaterials.empty()) submit(Fallback());
    for (const Handle<Material>& material : SharedMaterials) submit(material.Get());
}

const Material* Renderer::Fallback() {
    // Found again once its shader has gone, as the shared material of that name is.
    if (!m_fallback || !m_fallback->GetShader()) m_fallback = FallbackMaterial();
    return m_fallback.Get();
}

}  // namespace gamehost
