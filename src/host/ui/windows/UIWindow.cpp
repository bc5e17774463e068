#include "host/ui/windows/UIWindow.h"

#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "host/ui/windows/UILayer.h"

namespace gamehost {

void UIWindow::SetSorintOrder(int newDepth, int order) {
    sortingOrder = order;
    depth = newDepth;
    RefreshOrder();
}

void UIWindow::RefreshOrder() {
    if (canvas) canvas->SortingOrder = sortingOrder;
    if (sortingGroup) sortingGroup->SortingOrder = sortingOrder;
    for (const Handle<UILayer>& layer : m_childLayers)
        if (layer) layer->RefreshOrder();
}

void UIWindow::AddUILayer(UILayer& layer) {
    std::erase(m_childLayers, Handle<UILayer>(layer));
    m_childLayers.emplace_back(layer);
    RefreshGroup();
}

void UIWindow::RemoveUILayer(UILayer& layer) {
    std::erase_if(m_childLayers, [&](const Handle<UILayer>& known) { return !known || known.Get() == &layer; });
    RefreshGroup();
}

void UIWindow::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("sortingOrder", sortingOrder);
    fields("depth", depth);
}

void UIWindow::OnCreate() {
    const SceneObject* parent = Owner().Parent();
    if (const auto above = parent ? parent->GetComponent<Canvas>(SceneObject::Search::Parents) : nullptr)
        sortingLayerID = SortingLayers::Find(above->Sorter().SortingLayerName);

    canvas = Owner().GetOrAddComponent<Canvas>();
    sortingGroup = Owner().GetOrAddComponent<SortingGroup>();
    canvas->SetOverrideSorting(true);
    canvas->SortingLayerName = sortingGroup->SortingLayerName = SortingLayers::NameOf(sortingLayerID);
}

void UIWindow::RefreshGroup() const {
    if (sortingGroup) sortingGroup->SetEnabled(m_childLayers.empty());
}

}  // namespace gamehost
