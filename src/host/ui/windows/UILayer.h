#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

class Canvas;
class SortingGroup;
class UIWindow;

/// Sorts a part of a window `layerDiff` away from the window's order. It binds to the nearest window once, at
/// start, and does nothing when there is none.
class UILayer final : public Behaviour {
public:
    int layerDiff = 0;
    // Kept for scripts.
    bool _autoSetLayer = false;
    bool _doNotCheckLayerDiff = false;

    void RefreshOrder() const;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnDestroy() override;

    Handle<Canvas> m_canvas;
    Handle<SortingGroup> m_sortingGroup;
    Handle<UIWindow> m_parentWnd;
};

/// Does nothing; templates may carry it.
class CheckUILayerAndAddComponent final : public Behaviour {};

}  // namespace gamehost
