/*
 * Connects a script function to the LoopScroll on the same object. The public calls reach the grid
 * through Scroll, which finds it and adds the listener once, and OnDestroy takes that listener off
 * again.
 */
#include "host/ui/lists/UILuaScrollEx.h"

#include "base/Error.h"

namespace gamehost {

void UILuaScrollEx::SetDataSize(int size) {
    if (size < 0 || size > kMaxEntries) throw Error("{0} cannot show {1} entries", *this, size);
    // The elements are blank, since the script gets just the item and its index.
    Scroll().SetData(std::make_shared<std::vector<LoopScroll::Element>>(size));
}

void UILuaScrollEx::ResetPosititon() {
    Scroll().ResetPosition();
}

void UILuaScrollEx::AddItems(int count) {
    Scroll().AddItems(count);
}

void UILuaScrollEx::DelItems(int count) {
    Scroll().DelItems(count);
}

void UILuaScrollEx::OnDestroy() {
    if (m_Scroll) m_Scroll->RemoveRefreshItemListener(m_handler);
    m_RefreshItemFunc.Release();
}

LoopScroll& UILuaScrollEx::Scroll() {
    if (m_Scroll) return *m_Scroll;
    m_Scroll = GetComponent<LoopScroll>();
    if (!m_Scroll) throw Error("{0} has no LoopScroll beside it", *this);
    const Handle<UILuaScrollEx> self(this);
    m_handler = [self](const Handle<SceneObject>& item, int index) {
        if (!self || !self->m_RefreshItemFunc) return;
        // The function may replace itself.
        const lua::Function function = self->m_RefreshItemFunc;
        function.Call(item, index);
    };
    // The handler is kept as a member because OnDestroy needs the same one to remove it.
    m_Scroll->AddRefreshItemListener(m_handler);
    return *m_Scroll;
}

}  // namespace gamehost
