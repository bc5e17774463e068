#pragma once

#include "host/ui/lists/LoopScroll.h"
#include "lua/Reference.h"

namespace gamehost {

/// Lets a script fill the `LoopScroll` of its object: the grid shows so many entries, and the script's function
/// fills each item as (item object, index from 0).
class UILuaScrollEx final : public Behaviour {
public:
    /// Beyond it, the placeholders alone would take too much memory.
    static constexpr int kMaxEntries = 10'000'000;

    /// Lays every item out again and fills it. Throws for a negative size, or one above the most.
    void SetDataSize(int size);
    void SetRefreshCallback(lua::Function function) { m_RefreshItemFunc = std::move(function); }
    void ResetPosititon();
    void AddItems(int count);
    void DelItems(int count);

private:
    void OnStart() override { Scroll(); }
    void OnDestroy() override;

    /// Takes the grid at the first need, so that a window can be filled in the frame it loads.
    LoopScroll& Scroll();

    Handle<LoopScroll> m_Scroll;
    lua::Function m_RefreshItemFunc;
    LoopScroll::RefreshItem_Action m_handler;
};

}  // namespace gamehost
