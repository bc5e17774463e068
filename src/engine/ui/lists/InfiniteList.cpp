/*
 * Shows entries of differing heights with items for just those in view. AskHeights collects the
 * heights and their running sums, and Refresh searches the sums for the visible range, parks items
 * outside it and fills the ones it brings in, both after a data change and in each late frame. The
 * drag handlers remember the furthest overshoot and report a pull on release. Heights and sums are
 * replaced together, so that an index below Count is valid in both.
 */
#include "engine/ui/lists/InfiniteList.h"

#include <algorithm>
#include <cmath>

#include "base/Error.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace gamehost {

void InfiniteList::InitData(int count) {
    if (count < 0 || count > kMaxEntries) throw Error("{0} cannot show {1} entries", *this, count);
    // This may throw, so it comes before the shown items and the offset are touched.
    AskHeights(count);
    // Parking every item makes Refresh fill each visible entry anew, even one that was shown
    // before.
    for (const Shown& shown : m_shown) Park(shown.item);
    m_shown.clear();
    if (m_scroll) m_scroll->StopMovement();
    SetOffset(0);
    Refresh();
}

void InfiniteList::ApplyToData(int count, int newCount, ListDirection direction) {
    if (count < 0 || count > kMaxEntries || newCount < 0 || newCount > count)
        throw Error("{0} cannot take {1} new entries of {2}", *this, newCount, count);
    const bool atStart = direction == ListDirection::Top || direction == ListDirection::Left;
    // The first entry in view keeps its place on the screen.
    const int first = m_shown.empty() ? 0 : m_shown.front().index;
    // The distance from that entry's beginning to the offset has to be taken before AskHeights
    // replaces the sums.
    const float into = Offset() - (first < Count() ? Begin(first) : 0);
    AskHeights(count);
    if (atStart) {
        for (Shown& shown : m_shown) shown.index += newCount;
        // With 3 entries added at the top, entry 5 becomes entry 8. If it began at 500 under an
        // offset of 520, `into` is 20, and with a new beginning at 830 the offset becomes 850.
        const int kept = std::min(first + newCount, count);
        SetOffset((kept < count ? Begin(kept) : m_starts.back()) + into);
    }
    // Entries past the new count have no height or beginning any more, so they must go before
    // Place looks those up.
    std::erase_if(m_shown, [&](const Shown& shown) {
        if (shown.index < count) return false;
        Park(shown.item);
        return true;
    });
    // Kept items are moved and resized for the new heights but not filled again, since Refresh
    // fills only entries that had no item.
    for (const Shown& shown : m_shown) Place(shown);
    Refresh();
}

void InfiniteList::OnDrag(PointerEventData&) {
    const float overshoot = Overshoot();
    // The larger magnitude wins and keeps its sign, which tells the two ends apart on release.
    if (std::abs(overshoot) > std::abs(m_furthest)) m_furthest = overshoot;
}

void InfiniteList::OnEndDrag(PointerEventData& pointer) {
    OnDrag(pointer);
    // The record is reset even when the pull turns out too short, so the next drag starts from 0.
    const float furthest = std::exchange(m_furthest, 0);
    if (std::abs(furthest) < pullDistance) return;
    const bool vertical = Vertical();
    // With a pullDistance of 60, a furthest overshoot of -70 reports Top in a vertical list, and
    // one of 45 reports nothing.
    onPull(furthest < 0 ? (vertical ? ListDirection::Top : ListDirection::Left)
                        : (vertical ? ListDirection::Bottom : ListDirection::Right));
}

void InfiniteList::OnCreate() {
    m_scroll = GetComponent<ScrollRect>();
}

void InfiniteList::OnLateFrame() {
    Refresh();
}

void InfiniteList::Describe(Fields& fields) {
    UIComponent::Describe(fields);
    fields("itemTemplate", itemTemplate);
    fields("spacing", spacing);
    fields("pullDistance", pullDistance);
}

bool InfiniteList::Vertical() const {
    return !m_scroll || m_scroll->Vertical;
}

RectTransform* InfiniteList::Content() const {
    return m_scroll ? m_scroll->Content.Get() : nullptr;
}

float InfiniteList::Offset() const {
    const RectTransform* content = Content();
    if (!content) return 0;
    return Vertical() ? content->AnchoredPosition().y : -content->AnchoredPosition().x;
}

void InfiniteList::SetOffset(float offset) {
    RectTransform* content = Content();
    if (!content) return;
    Vector2 position = content->AnchoredPosition();
    position[Along()] = Vertical() ? offset : -offset;
    content->SetAnchoredPosition(position);
}

void InfiniteList::AskHeights(int count) {
    const RectTransform* own = itemTemplate ? RectTransform::Of(*itemTemplate) : nullptr;
    const float fallback = own ? own->GetRect().Size()[Along()] : 0;
    // Into lists of their own, since a height may start the list over.
    std::vector<float> heights(count);
    std::vector<float> starts(count + 1);
    for (int index = 0; index < count; ++index) {
        const double asked = onHeight(index);
        // Written so that a height that is not a number fails the comparison and is refused, too.
        if (!(std::abs(asked) <= kMaxHeight))
            throw Error("{0} was given the height {1} for entry {2} by onHeight", *this, asked, index);
        // 35.8 becomes 35, while 0.9 becomes 0 and so takes the template's height.
        const double whole = std::trunc(asked);
        heights[index] = whole > 0 ? static_cast<float>(whole) : fallback;
        // Heights of 30, 50 and 20 with a spacing of 10 give the sums 0, 40, 100 and 120. No
        // spacing follows the last entry, so the last sum is the content's length.
        starts[index + 1] = starts[index] + heights[index] + (index + 1 < count ? spacing : 0);
    }
    m_heights = std::move(heights);
    m_starts = std::move(starts);
    if (RectTransform* content = Content()) content->SetSize(Along(), m_starts.back());
}

float InfiniteList::Overshoot() const {
    const RectTransform* content = Content();
    if (!content || !m_scroll) return 0;
    const float offset = Offset();
    if (offset < 0) return offset;
    const float view = m_scroll->GetRect().Size()[Along()];
    // Content of 300 in a view of 200 can scroll by 100, so an offset of 130 is 30 past the end.
    // Content shorter than the view has no way to go, and any positive offset counts.
    return std::max(offset - std::max(m_starts.back() - view, 0.0f), 0.0f);
}

void InfiniteList::Refresh() {
    if (!Content() || !m_scroll) return;
    const float view = m_scroll->GetRect().Size()[Along()];
    const float from = Offset();
    const float to = from + view;
    // The entries that reach into [from, to).
    const int first = std::max(
        static_cast<int>(std::upper_bound(m_starts.begin(), m_starts.end() - 1, from) - m_starts.begin()) - 1, 0);
    // With the sums 0, 40, 100 and 120, an offset of 45 and a view of 60, the search stops at 100
    // and steps back to entry 1; the walk ends at 3, so 1 and 2 are shown. The final sum is left
    // out of the search, so an offset past the end still gives the last entry.
    int last = first;
    while (last < Count() && last - first < kMaxShown && Begin(last) < to) ++last;

    // An entry whose item was destroyed is removed as well, so that the loop below gives it
    // another.
    std::erase_if(m_shown, [&](const Shown& shown) {
        if (shown.item && shown.index >= first && shown.index < last) return false;
        Park(shown.item);
        return true;
    });
    auto fills = std::move(m_fills);
    fills.clear();
    for (int index = first; index < last; ++index) {
        // New items are appended whatever their index, so m_shown is in no fixed order and has to
        // be searched.
        if (std::ranges::any_of(m_shown, [index](const Shown& shown) { return shown.index == index; })) continue;
        Handle<SceneObject> item;
        // Items destroyed while parked leave empty handles, which are skipped.
        while (!item && !m_parked.empty()) {
            item = m_parked.back();
            m_parked.pop_back();
        }
        if (!item && itemTemplate) item = itemTemplate->Instantiate(&Content()->Owner());
        if (!item) continue;
        item->SetActive(true);
        m_shown.push_back({index, item});
        Place(m_shown.back());
        fills.push_back(m_shown.back());
    }
    // Fills run from the local list once every item is placed, so a fill that changes m_shown does
    // not disturb this loop.
    for (const Shown& shown : fills)
        if (shown.item) onFill(shown.index, shown.item);
    m_fills = std::move(fills);
}

void InfiniteList::Park(const Handle<SceneObject>& item) {
    if (!item) return;
    item->SetActive(false);
    m_parked.push_back(item);
}

void InfiniteList::Place(const Shown& shown) const {
    RectTransform* rect = shown.item ? RectTransform::Of(*shown.item) : nullptr;
    if (!rect) return;
    Vector2 position = rect->AnchoredPosition();
    position[Along()] = Vertical() ? -Begin(shown.index) : Begin(shown.index);
    rect->SetAnchoredPosition(position);
    rect->SetSize(Along(), m_heights[shown.index]);
}

}  // namespace gamehost
