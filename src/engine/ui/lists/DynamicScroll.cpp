/*
 * Binds pooled items to the entries of a shared record list that are in view. Start checks its
 * input, replaces the pool and moves the content to the first entry; from then on Update turns the
 * content's offset into a range of indexes, and Bind returns the items outside it and takes items
 * for the gaps. Each bound item is then told where it stands in the viewport. Bind leaves m_bound
 * sorted by index, which its next run and Items both rely on.
 */
#include "engine/ui/lists/DynamicScroll.h"

#include <algorithm>
#include <cmath>

#include "base/Error.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace gamehost {

void DynamicScroll::CheckStart(const Handle<ScrollRect>& scroll, const Handle<SceneObject>& itemTemplate,
                               float spacing, int startIndex, int forceAmount) {
    if (startIndex < 0 || forceAmount < 0 || forceAmount > kMaxItems)
        throw Error("a dynamic list cannot start at {0} with {1} items", startIndex, forceAmount);
    if (!scroll || !scroll->Content || !itemTemplate)
        throw Error("a dynamic list needs a scroll view with content, records and an item template");
    const float pitch = CellOf(*scroll, *itemTemplate) + spacing;
    // The negated comparison also refuses a pitch that is not a number. Items of 40 with a spacing
    // of -40 give a pitch of 0, and no index could be worked out by dividing by it.
    if (!(pitch > 0)) throw Error("a dynamic list needs items a length apart, not {0}", pitch);
}

void DynamicScroll::Start(Handle<ScrollRect> scroll, Data data, int startIndex, Handle<SceneObject> itemTemplate,
                          bool createMoreIfNeeded, int forceAmount) {
    // All is checked before anything changes, so that a refused start leaves the list that was shown.
    CheckStart(scroll, itemTemplate, spacing, startIndex, forceAmount);
    // CheckStart is given no data, so a missing list is refused here, still ahead of the first
    // change.
    if (!data) throw Error("a dynamic list needs a scroll view with content, records and an item template");
    // The pool's Clear reaches only parked items, so the bound ones are destroyed here.
    for (const Bound& bound : m_bound)
        if (bound.item) bound.item->Owner().Destroy();
    m_bound.clear();
    if (m_pool) m_pool->Clear();

    m_scroll = std::move(scroll);
    m_data = std::move(data);
    m_template = std::move(itemTemplate);
    // A new pool counts its copies from 0 again, so both the numbers in item names and the
    // m_forced allowance start over.
    m_pool.emplace(m_template, Handle<SceneObject>(&m_scroll->Content->Owner()));
    m_createMore = createMoreIfNeeded;
    m_forced = forceAmount;
    m_cell = CellOf(*m_scroll, *m_template);
    std::vector<Handle<SceneObject>> made;
    made.reserve(forceAmount);
    // All the items are taken before the first is returned. Returned one by one, the same copy
    // would be handed out again each time and only one would be made.
    for (int i = 0; i < forceAmount; ++i) made.push_back(Make());
    for (const Handle<SceneObject>& item : made) m_pool->Return(item);
    Resize();
    Vector2 position = m_scroll->Content->AnchoredPosition();
    // The index is capped at the list's size: 50 in a list of 20 with a pitch of 100 gives an
    // offset of 2000, not 5000.
    const float offset = static_cast<float>(std::min<std::size_t>(startIndex, m_data->size())) * Pitch();
    // A growing offset moves a vertical content up, which is positive y, and a horizontal one
    // left, which is negative x. Update reads it back with the same signs.
    position[Vertical() ? kAxisY : kAxisX] = Vertical() ? offset : -offset;
    m_scroll->Content->SetAnchoredPosition(position);
    Update();
}

void DynamicScroll::Update() {
    // A spacing changed since the start to leave no length between the items binds nothing, not every entry.
    if (!m_scroll || !m_scroll->Content || !m_data || !m_pool || !(Pitch() > 0)) return;
    // Only the length is compared, so a record replaced in place reaches an item when its entry is
    // next bound.
    if (m_data->size() != m_length) Resize();
    const Axis along = Vertical() ? kAxisY : kAxisX;
    const float offset =
        Vertical() ? m_scroll->Content->AnchoredPosition().y : -m_scroll->Content->AnchoredPosition().x;
    const float view = m_scroll->GetRect().Size()[along];
    const int count = static_cast<int>(m_data->size());
    // In doubles, since a position far out would not fit an integer; a position that is no number binds nothing.
    const double pitch = Pitch();
    const auto at = [&](double line) {
        return std::isnan(line) ? 0 : static_cast<int>(std::clamp(line, 0.0, static_cast<double>(count)));
    };
    // With a pitch of 100, a view of 250 and an offset of 130, first is floor(1.3) = 1 and last is
    // ceil(3.8) = 4, so entries 1 to 3 are bound.
    const int first = at(std::floor(offset / pitch));
    const int last = std::min(at(std::ceil((offset + view) / pitch)), first + kMaxItems);
    Bind(first, last);

    const RectTransform& viewport = m_scroll->Viewport ? *m_scroll->Viewport : m_scroll->GetRectTransform();
    for (const Bound& bound : m_bound) {
        // Binding calls out, so an item may be gone by now; the next Bind drops its record.
        if (!bound.item) continue;
        const auto corners = bound.item->GetRectTransform().WorldCorners();
        // The mean of two opposite corners is the item's centre.
        const Vector2 position(viewport.InverseTransformPoint((corners[0] + corners[2]) / 2.0f));
        bound.item->SetPositionInViewport(position, position - viewport.GetRect().Center());
    }
}

std::vector<Handle<DynamicScrollItem>> DynamicScroll::Items() const {
    std::vector<Handle<DynamicScrollItem>> items;
    for (const Bound& bound : m_bound)
        if (bound.item) items.push_back(bound.item);
    return items;
}

bool DynamicScroll::Vertical() const {
    return !m_scroll || m_scroll->Vertical;
}

float DynamicScroll::CellOf(const ScrollRect& scroll, const SceneObject& itemTemplate) {
    const RectTransform* shape = RectTransform::Of(itemTemplate);
    return shape ? shape->GetRect().Size()[scroll.Vertical ? kAxisY : kAxisX] : 0;
}

Handle<SceneObject> DynamicScroll::Make() {
    const int before = m_pool->Created();
    // Even without m_createMore, copies are allowed until m_forced of them have been made. An
    // unchanged count afterwards means that the item was reused and has its name already.
    const Handle<SceneObject> item = m_pool->Get(m_createMore || before < m_forced);
    if (!item || m_pool->Created() == before) return item;
    if (const Handle<DynamicScrollItem> scrollItem = item->GetComponent<DynamicScrollItem>()) {
        item->SetName(scrollItem->ObjectName() + std::to_string(before));
        scrollItem->OnNamed(*this);
    }
    return item;
}

void DynamicScroll::Resize() {
    m_length = m_data->size();
    // No spacing follows the last item: 3 items of 40 with a spacing of 10 take 3 * 50 - 10 = 140.
    const float length = m_length > 0 ? static_cast<float>(m_length) * Pitch() - spacing : 0;
    m_scroll->Content->SetSize(Vertical() ? kAxisY : kAxisX, length);
}

void DynamicScroll::Bind(int first, int last) {
    // Items are returned before any is taken, so those that left the view can serve the entries
    // that came into it.
    std::erase_if(m_bound, [&](const Bound& bound) {
        if (bound.item && bound.index >= first && bound.index < last) return false;
        if (bound.item) m_pool->Return(Handle<SceneObject>(&bound.item->Owner()));
        return true;
    });
    // The updates come once every item stands, since they may change the list. The items kept are in the order of
    // their entries, so one walk beside them finds the entries that lack one.
    auto binding = std::move(m_binding);
    // The buffer is moved out of its member to keep its capacity, while a Bind started by an
    // update works with a buffer of its own.
    binding.clear();
    // New items are pushed behind these, so the walk stops at `kept`. With 3 and 4 kept and a
    // range of 1 to 5, the order becomes 3, 4, 1, 2, 5 until the sort below.
    const std::size_t kept = m_bound.size();
    std::size_t next = 0;
    for (int index = first; index < last; ++index) {
        while (next < kept && m_bound[next].index < index) ++next;
        if (next < kept && m_bound[next].index == index) continue;
        const Handle<SceneObject> item = Make();
        const Handle<DynamicScrollItem> scrollItem = item ? item->GetComponent<DynamicScrollItem>() : nullptr;
        if (!scrollItem) {
            // Without the component the item cannot be bound. It goes back to the pool, and the
            // remaining entries wait for a later call.
            if (item) m_pool->Return(item);
            break;
        }
        m_bound.push_back({index, scrollItem});
        Place(m_bound.back());
        binding.push_back(m_bound.back());
    }
    if (!std::ranges::is_sorted(m_bound, {}, &Bound::index)) std::ranges::sort(m_bound, {}, &Bound::index);
    // An earlier update may have shortened the list or destroyed an item, so both are checked
    // again before each call.
    for (const Bound& bound : binding)
        if (bound.item && bound.index < std::ssize(*m_data))
            bound.item->UpdateScrollObject((*m_data)[bound.index], bound.index);
    m_binding = std::move(binding);
}

void DynamicScroll::Place(const Bound& bound) const {
    RectTransform& rect = bound.item->GetRectTransform();
    const float along = static_cast<float>(bound.index) * Pitch();
    Vector2 position = rect.AnchoredPosition();
    // Later entries lie lower, so y falls as the index rises. The other coordinate keeps the
    // item's own value.
    position[Vertical() ? kAxisY : kAxisX] = Vertical() ? -along : along;
    rect.SetAnchoredPosition(position);
}

}  // namespace gamehost
