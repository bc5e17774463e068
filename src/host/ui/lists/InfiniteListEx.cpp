/*
 * Passes a script's calls on to the InfiniteList of the same object, and the list's fill, height
 * and pull requests back to the script's functions. OnStart, InitData or ApplyToData, whichever
 * runs first, makes List find the list and subscribe three closures to it; OnDestroy takes them
 * off again. The closures read the function at the time of the call, so a script may set or
 * replace it after the list is taken.
 */
#include "host/ui/lists/InfiniteListEx.h"

#include <cmath>

#include "base/Error.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace gamehost {

void InfiniteListEx::InitData(int count) {
    List().InitData(count);
}

void InfiniteListEx::ApplyToData(int count, int newCount, int direction) {
    if (direction < 0 || direction > static_cast<int>(ListDirection::Right))
        throw Error("{0} knows no direction {1}", *this, direction);
    List().ApplyToData(count, newCount, static_cast<ListDirection>(direction));
}

void InfiniteListEx::SetNormalizedPos(Vector2 position) {
    if (const Handle<ScrollRect> scroll = GetComponent<ScrollRect>()) scroll->SetNormalizedPosition(position);
}

InfiniteList& InfiniteListEx::List() {
    // Later calls return here, which keeps the closures from being subscribed twice.
    if (m_Scroll) return *m_Scroll;
    m_Scroll = GetComponent<InfiniteList>();
    if (!m_Scroll) throw Error("{0} has no InfiniteList beside it", *this);
    const Handle<InfiniteListEx> self(this);
    // Each function may replace itself while it runs.
    m_fill = [self](int index, const Handle<SceneObject>& item) {
        if (!self || !self->m_OnFillCallback) return;
        const lua::Function function = self->m_OnFillCallback;
        // The fill may destroy the list.
        const auto list = [&self] { return self ? self->Owner().Name() : std::string(); };
        CallNamed([&] { return Format("the fill function of the list \"{0}\"", list()); },
                  [&] { function.Call(item, index); });
    };
    m_height = [self](int index) {
        if (!self || !self->m_OnHeightCallback) return 0.0;
        const lua::Function function = self->m_OnHeightCallback;
        const double height = function.CallNamed<double>(
            [&] { return Format("the height function of {0} for entry {1}", *self, index); }, index);
        // The negated comparison also turns away NaN, which a plain test for a height above the
        // limit would let through.
        if (!(std::abs(height) <= InfiniteList::kMaxHeight))
            throw Error("the height function of {0} gave {1} for entry {2}", *self, height, index);
        return height;
    };
    m_pull = [self](ListDirection direction) {
        if (!self || !self->m_OnPullCallback) return;
        const lua::Function function = self->m_OnPullCallback;
        function.Call(static_cast<int>(direction));
    };
    // The same delegates stay in the members, because OnDestroy needs them to unsubscribe.
    m_Scroll->onFill += m_fill;
    m_Scroll->onHeight += m_height;
    m_Scroll->onPull += m_pull;
    return *m_Scroll;
}

void InfiniteListEx::OnDestroy() {
    if (!m_Scroll) return;
    m_Scroll->onFill -= m_fill;
    m_Scroll->onHeight -= m_height;
    m_Scroll->onPull -= m_pull;
}

}  // namespace gamehost
