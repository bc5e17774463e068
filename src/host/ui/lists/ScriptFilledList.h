#pragma once

#include "lua/Reference.h"

namespace gamehost {

/// A looped list of either form that fills its items through one script function, as (item object, index).
template <class List>
class ScriptFilledList : public List {
public:
    /// Replaces the earlier one.
    void SetRefreshCallback(lua::Function function) { m_OnRefreshCallback = std::move(function); }

protected:
    void OnCreate() override {
        List::OnCreate();
        const Handle<ScriptFilledList> self(this);
        m_handler = [self](const Handle<SceneObject>& item, int index) {
            if (!self || !self->m_OnRefreshCallback) return;
            // The function may replace itself.
            const lua::Function function = self->m_OnRefreshCallback;
            function.Call(item, index);
        };
        this->onRefreshItem += m_handler;
    }

    void OnDestroy() override {
        this->onRefreshItem -= m_handler;
        List::OnDestroy();
    }

private:
    lua::Function m_OnRefreshCallback;
    typename List::RefreshItem_Action m_handler;
};

}  // namespace gamehost
