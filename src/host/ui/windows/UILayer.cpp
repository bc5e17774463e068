#include "host/ui/windows/UILayer.h"

#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "host/ui/windows/SortingOrder.h"
#include "host/ui/windows/UIWindow.h"

namespace gamehost {

void UILayer::RefreshOrder() const {
    if (!m_parentWnd) return;
    const auto sort = [this](auto& target) {
        target.SortingLayerName = SortingLayers::NameOf(m_parentWnd->sortingLayerID);
        target.SortingOrder = OffsetOrder(m_parentWnd->sortingOrder, layerDiff);
    };
    if (m_canvas) sort(*m_canvas);
    if (m_sortingGroup) sort(*m_sortingGroup);
}

void UILayer::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("layerDiff", layerDiff);
    fields("_autoSetLayer", _autoSetLayer);
    fields("_doNotCheckLayerDiff", _doNotCheckLayerDiff);
}

void UILayer::OnStart() {
    m_parentWnd = Owner().GetComponent<UIWindow>(SceneObject::Search::Parents);
    if (!m_parentWnd) return;
    m_canvas = Owner().GetOrAddComponent<Canvas>();
    m_sortingGroup = Owner().GetOrAddComponent<SortingGroup>();
    Owner().GetOrAddComponent<GraphicRaycaster>();
    m_canvas->SetOverrideSorting(true);
    m_parentWnd->AddUILayer(*this);
    RefreshOrder();
}

void UILayer::OnDestroy() {
    if (m_parentWnd) m_parentWnd->RemoveUILayer(*this);
}

}  // namespace gamehost
