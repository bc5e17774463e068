#pragma once

#include "engine/ui/lists/InfiniteList.h"
#include "lua/Reference.h"

namespace gamehost {

/// Lets a script drive the pull-to-refresh list of its object: a fill function of (item object, index), a height
/// function of the index, and a pull function of the direction's number.
class InfiniteListEx final : public Behaviour {
public:
    void InitData(int count);
    /// `direction` is the number of a `ListDirection`; another throws.
    void ApplyToData(int count, int newCount, int direction);
    /// Of the scroll view on the object.
    void SetNormalizedPos(Vector2 position);
    void SetFillCallback(lua::Function function) { m_OnFillCallback = std::move(function); }
    void SetHeightCallback(lua::Function function) { m_OnHeightCallback = std::move(function); }
    void SetPullCallback(lua::Function function) { m_OnPullCallback = std::move(function); }

private:
    void OnStart() override { List(); }
    void OnDestroy() override;

    /// Takes the list at the first need, so that a window can be filled in the frame it loads.
    InfiniteList& List();

    Handle<InfiniteList> m_Scroll;
    lua::Function m_OnFillCallback;
    lua::Function m_OnHeightCallback;
    lua::Function m_OnPullCallback;
    InfiniteList::FillItem m_fill;
    InfiniteList::HeightItem m_height;
    InfiniteList::PullItem m_pull;
};

}  // namespace gamehost
