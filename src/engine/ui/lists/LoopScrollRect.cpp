/*
 * Scrolls a long list while items exist for just the lines near the view, inside a content
 * rectangle that covers those lines alone. m_items holds the items of entries m_start up to, not
 * including, m_end. Fit adds and drops lines at both ends until they cover the view, shifting the
 * content when the start changes so that the rest stays put on the screen. Dropped items wait in
 * m_recent for reuse until Park hands them to prefabSource. Refills, drags, glides and the scroll
 * bar change the offset, then call Fit.
 */
#include "engine/ui/lists/LoopScrollRect.h"

#include <algorithm>
#include <cmath>

#include "base/Error.h"
#include "engine/core/Time.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/Layout.h"

namespace gamehost {

void LoopScrollRect::RefillCells(int offset) {
    const Shape shape = StartOver();
    const int start = std::clamp(offset, 0, totalCount);
    // The start goes back to the first entry of its line: 7 with 3 to a line becomes 6. Line
    // numbers are worked out by dividing from here. The empty range lets Fit add the lines.
    m_start = m_end = start - start % shape.perLine;
    // Past the first line the offset skips the start padding, so that the chosen line begins
    // exactly at the view's edge.
    SetOffset(m_start > 0 ? shape.padStart : 0);
    Fit();
}

void LoopScrollRect::RefillCellsFromEnd(int offset) {
    const Shape shape = StartOver();
    // The offset counts back from the last entry: in a list of 20, 0 means entry 19 and 5 means
    // entry 14.
    const int last = totalCount - 1 - std::max(offset, 0);
    if (last < 0) {
        SetOffset(0);
        Fit();
        return;
    }
    m_start = m_end = last - last % shape.perLine;
    // The line of the last entry ends the view, and the very last one ends the content, too.
    const float view = View().GetRect().Size()[m_along];
    // With a cell of 50, a view of 300 and no padding the offset is -250, so this line begins at
    // 250 and ends at 300. Fit then adds earlier lines in the space before it.
    SetOffset(shape.padStart + shape.cell - view + (last == totalCount - 1 ? shape.padEnd : 0));
    Fit();
}

void LoopScrollRect::RefreshCells() {
    CheckCount();
    if (m_end > totalCount) {
        // This is 0 when the list has shrunk to before the first live entry; then all the live
        // items are released.
        const int kept = std::max(totalCount - m_start, 0);
        for (std::size_t i = kept; i < m_items.size(); ++i) m_recent.push_back(m_items[i]);
        m_items.resize(kept);
        m_end = std::max(m_start, totalCount);
        // The start falls back to a line boundary: with 20 entries left and 3 to a line, it
        // becomes 18.
        if (m_start > totalCount) m_start = m_end = totalCount - totalCount % Measure().perLine;
    }
    // A fill may change the list, so the loop runs over a copy with the start that belongs to it.
    const std::vector<Handle<SceneObject>> items = m_items;
    const int start = m_start;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]) Fill(items[i], start + static_cast<int>(i));
    Fit();
}

void LoopScrollRect::Fill(const Handle<SceneObject>& item, int index) const {
    CallNamed([this] { return Format("the fill function of the list \"{0}\"", Owner().Name()); },
              [&] { onRefreshItem(item, index); });
}

void LoopScrollRect::ClearCells() {
    ReleaseAll();
    totalCount = 0;
    Park();
    // With no lines left, the content shrinks to its padding.
    Resize(Measure());
}

void LoopScrollRect::ScrollToCell(int index, float speed) {
    CheckCount();
    // The negated comparison refuses a speed that is not a number as well.
    if (!(speed > 0)) throw Error("{0} cannot glide at {1} units a second", *this, speed);
    StopMovement();
    // Only the goal is stored; OnLateFrame moves the content a step at a time. The index is held
    // within the list, and is 0 for an empty one.
    m_glide = {std::clamp(index, 0, std::max(totalCount - 1, 0)), speed};
}

float LoopScrollRect::NewItemAtStart() {
    CheckCount();
    const Shape shape = Measure();
    // One line is added whether or not it is in view. Fit is not run here, as it could drop that
    // line at once; the result is the length gained, or 0 if no line was added.
    const bool added = AddLine(shape, true);
    Park();
    Resize(shape);
    return added ? shape.Pitch() : 0;
}

float LoopScrollRect::NewItemAtEnd() {
    CheckCount();
    const Shape shape = Measure();
    const bool added = AddLine(shape, false);
    Park();
    Resize(shape);
    return added ? shape.Pitch() : 0;
}

void LoopScrollRect::Rebuild() {
    // Pending layouts are settled first, because Fit measures the view and the items.
    Layout::RebuildDirty();
    UpdateBounds();
}

void LoopScrollRect::UpdateBounds() {
    CheckCount();
    Fit();
}

void LoopScrollRect::OnDrag(PointerEventData& pointer) {
    // The user's drag takes over from a running glide.
    m_glide.reset();
    ScrollRect::OnDrag(pointer);
    // Lines that came into view move the ends, so the drag is taken again against the new ones.
    if (Fit()) {
        ScrollRect::OnDrag(pointer);
        Fit();
    }
}

void LoopScrollRect::OnScroll(PointerEventData& pointer) {
    m_glide.reset();
    ScrollRect::OnScroll(pointer);
    Fit();
}

void LoopScrollRect::OnLateFrame() {
    if (m_glide && Content) {
        const Shape shape = Measure();
        const auto [index, speed] = *m_glide;
        // Where the first live line begins in the view; negative once it has moved past the near
        // edge.
        const float begin = -Offset() + shape.padStart;
        const float view = View().GetRect().Size()[m_along];
        const int lines = Lines(shape);
        const float end = begin + static_cast<float>(lines) * shape.Pitch() - shape.spacing + shape.padEnd;
        // A distance can be worked out only for a live line. For other entries just the direction
        // is known, and the clamp below cuts the infinity to one step.
        float distance = index < m_start  ? -INFINITY
                         : index >= m_end ? INFINITY
                                          : begin + static_cast<float>(LineOf(index, shape)) * shape.Pitch();
        const float step = speed * Time::UnscaledDelta();
        // Once the last entry is live, the glide stops where the content's end meets the view's.
        if (distance > 0 && m_end >= totalCount) distance = std::min(distance, end - view);
        // The goal lies within this step, so the glide ends with it. At 600 units a second and
        // frames of 0.02 seconds a step is 12, and a distance of 30 is covered by moves of 12, 12
        // and 6.
        if (std::abs(distance) <= step) m_glide.reset();
        SetOffset(Offset() + std::clamp(distance, -step, step));
    }
    // Fitting on both sides of the base class's frame lets it start from current lines and follows
    // whatever it moves within the same frame.
    Fit();
    ScrollRect::OnLateFrame();
    Fit();
}

void LoopScrollRect::Describe(Fields& fields) {
    ScrollRect::Describe(fields);
    fields("totalCount", totalCount);
    fields("prefabSource", prefabSource);
    fields("reverseDirection", reverseDirection);
}

// Along the list, the view and its bar stand for every entry, not only the live ones.

float LoopScrollRect::PositionAlong(Axis axis) const {
    const Shape shape = Measure();
    const float travel = Travel();
    // With next to nothing to travel, the division below would have no useful result, so the base
    // class answers.
    if (axis != m_along || !(shape.cell > 0) || travel <= kSlack) return ScrollRect::PositionAlong(axis);
    const float share = Scrolled(shape) / travel;
    // Forward is -1 in a vertical list that is not reversed, so its start reads 1 and its end 0.
    return Forward()[m_along] > 0 ? share : 1 - share;
}

void LoopScrollRect::ScrollAlong(Axis axis, float normalized) {
    const Shape shape = Measure();
    const float travel = Travel();
    if (axis != m_along || !(shape.cell > 0) || travel <= kSlack) return ScrollRect::ScrollAlong(axis, normalized);
    const float share = Forward()[m_along] > 0 ? normalized : 1 - normalized;
    const float target = std::clamp(share, 0.0f, 1.0f) * travel;
    // A jump within about a view moves the live lines; a longer one starts over from the line it reaches.
    if (std::abs(target - Scrolled(shape)) > View().GetRect().Size()[m_along]) {
        const float line = std::floor(std::fmax(target - shape.padStart, 0.0f) / shape.Pitch());
        RefillCells(static_cast<int>(std::fmin(line * static_cast<float>(shape.perLine), totalCount)));
    }
    // Covers what is left: after that refill 1200 is scrolled, and the offset grows by the
    // remaining 30.
    SetOffset(Offset() + target - Scrolled(shape));
    Fit();
}

float LoopScrollRect::ShownShare(Axis axis) const {
    const float length = ContentLength(axis);
    const float view = View().GetRect().Size()[axis];
    return axis == m_along && length > view ? view / length : ScrollRect::ShownShare(axis);
}

float LoopScrollRect::ContentLength(Axis axis) const {
    if (axis != m_along) return ScrollRect::ContentLength(axis);
    const Shape shape = Measure();
    // Rounded up to whole lines, so 10 entries with 3 to a line make 4. The sum is taken in 64
    // bits because a count near the largest int would overflow.
    const std::int64_t lines = (std::int64_t{std::max(totalCount, 0)} + shape.perLine - 1) / shape.perLine;
    return shape.padStart + shape.padEnd +
           (lines > 0 ? static_cast<float>(lines) * shape.Pitch() - shape.spacing : 0);
}

Handle<GridLayout> LoopScrollRect::Grid() const {
    return Content ? Content->Owner().GetComponent<GridLayout>() : Handle<GridLayout>();
}

int LoopScrollRect::PerLine() const {
    const Handle<GridLayout> grid = Grid();
    // Entries share a line across the scroll axis, hence columns for a vertical list and rows for
    // a horizontal one.
    const int count = !grid ? 0 : m_along == kAxisY ? grid->Columns() : grid->Rows();
    return count > 0 ? count : 1;
}

LoopScrollRect::Shape LoopScrollRect::Measure() const {
    const int perLine = PerLine();
    if (const Handle<GridLayout> grid = Grid()) {
        const Vector4 padding = grid->Padding();
        const bool vertical = m_along == kAxisY;
        return {vertical ? padding.w : padding.x, vertical ? padding.y : padding.z, grid->CellSize()[m_along],
                grid->Spacing()[m_along], perLine};
    }
    const RectTransform* item =
        prefabSource && prefabSource->itemTemplate ? RectTransform::Of(*prefabSource->itemTemplate) : nullptr;
    // Without a grid the template's own length is the cell, with no padding or spacing. A missing
    // template gives 0, which CheckCount refuses and Fit leaves alone.
    return {0, 0, item ? item->GetRect().Size()[m_along] : 0, 0, perLine};
}

void LoopScrollRect::CheckCount() const {
    if (totalCount < 0) throw Error("{0} cannot show {1} entries", *this, totalCount);
    // Lines of no length would never cover the view, however many Fit added.
    if (!(Measure().cell > 0)) throw Error("{0} has items of no length", *this);
    // AddLine refuses a line that would exceed kMaxLive, so a full line longer than that could not
    // be shown.
    if (PerLine() > kMaxLive) throw Error("{0} cannot put {1} items in a line", *this, PerLine());
    if (reverseDirection && Grid()) throw Error("{0} cannot lay a grid out in reverse", *this);
}

Vector2 LoopScrollRect::Forward() const {
    Vector2 forward{};
    // Points toward later entries: down for a vertical list and right for a horizontal one, turned
    // round by reverseDirection.
    forward[m_along] = (m_along == kAxisY) == reverseDirection ? 1 : -1;
    return forward;
}

float LoopScrollRect::Offset() const {
    const Vector2 position = Content ? Content->AnchoredPosition() : Vector2();
    // Grows as the content moves against the forward direction: a vertical list with its content
    // at y = 80 has an offset of 80.
    return -position[m_along] * Forward()[m_along];
}

void LoopScrollRect::SetOffset(float offset) {
    // An offset that is infinite or not a number is ignored, so it cannot reach the content's
    // position.
    if (!Content || !std::isfinite(offset)) return;
    Vector2 position = Content->AnchoredPosition();
    position[m_along] = -offset * Forward()[m_along];
    Content->SetAnchoredPosition(position);
}

int LoopScrollRect::LineOf(int index, const Shape& shape) const {
    // Counted from the first live line, not from the start of the list, so the result changes
    // whenever m_start does.
    return (index - m_start) / shape.perLine;
}

float LoopScrollRect::Scrolled(const Shape& shape) const {
    // Lines before the live ones count as scrolled past: with m_start 6, 3 to a line, a pitch of
    // 50 and an offset of 20, this is 2 * 50 + 20 = 120.
    return static_cast<float>(m_start / shape.perLine) * shape.Pitch() + Offset();
}

float LoopScrollRect::Travel() const {
    return ContentLength(m_along) - View().GetRect().Size()[m_along];
}

int LoopScrollRect::Lines(const Shape& shape) const {
    // A last line that is only partly filled counts as a whole one.
    return (m_end - m_start + shape.perLine - 1) / shape.perLine;
}

bool LoopScrollRect::Fit() {
    // A fill may call back into the list. The flag stops a second Fit inside this one, whose next
    // turn sees the changes anyway.
    if (m_fitting || !Content) return false;
    m_fitting = true;
    bool changed = false;
    Shape shape = Measure();
    if (shape.cell > 0) {
        const float view = View().GetRect().Size()[m_along];
        // Each turn makes one change; the bound only stops a count that a fill keeps changing.
        for (int turn = 0; turn < 100'000; ++turn) {
            // Measured again on each turn, since a fill may have changed the sizes or the count.
            shape = Measure();
            const int lines = Lines(shape);
            const float begin = -Offset() + shape.padStart;
            const float pitch = shape.Pitch();
            // The first line goes once its whole pitch lies before the view. With a pitch of 50,
            // no padding and an offset of 60, begin is -60; dropping the line shifts it to -10.
            // The sole line stays when no entry follows it.
            if (lines > 0 && begin + pitch <= 0 && (lines > 1 || m_end < totalCount)) {
                DropLine(shape, true);
            } else if (lines > 1 && begin + static_cast<float>(lines - 1) * pitch >= view) {
                DropLine(shape, false);
            } else if (m_end < totalCount && begin + static_cast<float>(lines) * pitch < view) {
                // A refused line would be refused again on the next turn, so the loop ends.
                if (!AddLine(shape, false)) break;
            } else if (m_start > 0 && begin > 0) {
                if (!AddLine(shape, true)) break;
            } else {
                break;
            }
            changed = true;
        }
    }
    // Parking waits until the lines are settled, so that an item dropped at one end can be taken
    // at the other without a trip through prefabSource.
    Park();
    Resize(shape);
    m_fitting = false;
    return changed;
}

bool LoopScrollRect::AddLine(const Shape& shape, bool atStart) {
    const int first = atStart ? std::max(m_start - shape.perLine, 0) : m_end;
    const int last =
        atStart ? m_start
                : static_cast<int>(std::min<std::int64_t>(std::int64_t{m_end} + shape.perLine, totalCount));
    // Either no entry is left on this side or the line would exceed kMaxLive; it is then refused
    // whole, with nothing changed.
    if (first >= last || std::ssize(m_items) + (last - first) > kMaxLive) return false;
    // The fills come once the line stands, since they may change the list. A fill that adds a line itself
    // finds the buffer taken, and makes its own.
    auto fills = std::move(m_fills);
    fills.clear();
    for (int index = first; index < last; ++index) {
        const Handle<SceneObject> item = Take();
        // At the start, new items take the places 0, 1, 2 and so on ahead of the live ones, so
        // that the children stay in the order of their entries.
        if (item) item->SetSiblingIndex(atStart ? index - first : -1);
        // An item that could not be had still takes an empty place, because m_items is indexed by
        // entry less m_start.
        fills.emplace_back(item, index);
    }
    if (atStart) {
        m_items.insert(m_items.begin(), fills.size(), {});
        for (std::size_t i = 0; i < fills.size(); ++i) m_items[i] = fills[i].first;
        m_start = first;
        // The added line pushes the others one pitch along the content, so the content moves back
        // by as much and they stay where they were on the screen.
        ShiftContent(-Forward() * shape.Pitch());
    } else {
        for (const auto& fill : fills) m_items.push_back(fill.first);
        m_end = last;
    }
    // Comes after m_start has changed, since places are counted from it.
    for (const auto& [item, index] : fills) Place(item, index, shape);
    for (const auto& [item, index] : fills)
        if (item) Fill(item, index);
    m_fills = std::move(fills);
    return true;
}

void LoopScrollRect::DropLine(const Shape& shape, bool atStart) {
    // The last line may be partly filled: 8 live entries with 3 to a line make 3 lines, so 8 - 2 *
    // 3 = 2 entries go from the end.
    const int count = atStart ? std::min(shape.perLine, m_end - m_start)
                              : (m_end - m_start) - (Lines(shape) - 1) * shape.perLine;
    const auto from = atStart ? m_items.begin() : m_items.end() - count;
    m_recent.insert(m_recent.end(), from, from + count);
    m_items.erase(from, from + count);
    if (atStart) {
        m_start += count;
        // Makes up for the pitch that the remaining lines lose when places are counted from the
        // new start.
        ShiftContent(Forward() * shape.Pitch());
    } else {
        m_end -= count;
    }
}

LoopScrollRect::Shape LoopScrollRect::StartOver() {
    // The check may throw, so it comes before any item is released.
    CheckCount();
    StopMovement();
    m_glide.reset();
    ReleaseAll();
    return Measure();
}

void LoopScrollRect::ReleaseAll() {
    // Items stay active in m_recent, ready for the refill that follows; Park deals with those not
    // taken.
    m_recent.insert(m_recent.end(), m_items.begin(), m_items.end());
    m_items.clear();
    m_start = m_end = 0;
}

void LoopScrollRect::Park() {
    for (const Handle<SceneObject>& item : m_recent) prefabSource->ReturnObject(item, Owner());
    m_recent.clear();
}

Handle<SceneObject> LoopScrollRect::Take() {
    while (!m_recent.empty()) {
        const Handle<SceneObject> item = m_recent.back();
        m_recent.pop_back();
        // An item may have been destroyed while it waited, so it is skipped.
        if (!item || item->IsDying()) continue;
        item->SetActive(true);
        return item;
    }
    return Content ? prefabSource->GetObject(Content->Owner()) : Handle<SceneObject>();
}

void LoopScrollRect::Place(const Handle<SceneObject>& item, int index, const Shape& shape) const {
    // A grid on the content places its children itself.
    if (!item || Grid()) return;
    RectTransform* rect = RectTransform::Of(*item);
    if (!rect) return;
    const float along = shape.padStart + static_cast<float>(LineOf(index, shape)) * shape.Pitch();
    Vector2 position = rect->AnchoredPosition();
    position[m_along] = along * Forward()[m_along];
    rect->SetAnchoredPosition(position);
}

void LoopScrollRect::Resize(const Shape& shape) {
    if (!Content) return;
    const int lines = Lines(shape);
    const float length = shape.padStart + shape.padEnd +
                         (lines > 0 ? static_cast<float>(lines) * shape.Pitch() - shape.spacing : 0);
    Content->SetSize(m_along, length);
    if (Grid()) return;
    // Places are relative to m_start, so every live item is placed again after lines came or went
    // at the start.
    for (std::size_t i = 0; i < m_items.size(); ++i) Place(m_items[i], m_start + static_cast<int>(i), shape);
}

}  // namespace gamehost
