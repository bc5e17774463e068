#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

class Canvas;
class SortingGroup;
class UILayer;

/// Gives a window, whose root object it sits on, its place in the drawing order. Without layers the window sorts
/// as one group; with them, by its canvases alone.
class UIWindow final : public Behaviour {
public:
    int sortingOrder = 0;
    /// From creation on, that of the canvas above it.
    int sortingLayerID = 0;
    /// Kept for scripts.
    int depth = 0;
    /// Those of its own object, added at creation where they are missing.
    Handle<Canvas> canvas;
    Handle<SortingGroup> sortingGroup;

    void SetSorintOrder(int newDepth, int order);
    int GetSortingOrder() const { return sortingOrder; }
    void RefreshOrder();

    void AddUILayer(UILayer& layer);
    void RemoveUILayer(UILayer& layer);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { RefreshOrder(); }

    void RefreshGroup() const;

    std::vector<Handle<UILayer>> m_childLayers;
};

}  // namespace gamehost
