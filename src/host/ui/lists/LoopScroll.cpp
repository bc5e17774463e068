/*
 * Lays a pool of items out as a grid under a scroll view and reuses them as the view scrolls.
 * SetData sizes the content, numbers the items from 0, lets ScrollCheck carry them to the current
 * position and fills them. A scroll event then goes through ScrollCheck to ScrollMove, which
 * relinks items from one end of the list to the other under new indices, and RefreshDirty places
 * and fills those that moved. After a layout the items in use hold consecutive indices in list
 * order. Fills run outside code, so handles and the count are tested again around them.
 */
#include "host/ui/lists/LoopScroll.h"

#include <cmath>

#include "base/Error.h"
#include "engine/scene/Fields.h"

namespace gamehost {
namespace {

/// The margin of the content before the first cell.
constexpr float kEdge = 5;

// Rounds up for a count of 0 or more and a positive divisor: 10 entries at 3 to a row give (10 + 3
// - 1) / 3 = 4 rows.
int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

}  // namespace

void LoopScroll::SetData(Data data) {
    CheckShape();
    if (!m_isCreateCache && !m_datas) CreatePool();
    const int count = data ? static_cast<int>(data->size()) : 0;
    // The caller shares the vector and may have changed it in place, so the pointer alone does not
    // show a change. A list laid out with 10 entries that now holds 12 has the same pointer but
    // another count, and goes through the full layout.
    if (data == m_datas && count == m_dataAmount) return RefreshAll();

    m_datas = std::move(data);
    m_dataAmount = count;
    // The order matters: PositionOf reads the content's size, so that is set before ResetItems
    // places anything, and ScrollCheck needs the indices from 0 that ResetItems gives.
    SetContentSize(count);
    ResetItems();
    ScrollCheck();
    RefreshAll();
}

void LoopScroll::RefreshItem(Element element) {
    m_batch.clear();
    // An element may lie at several indices, and each item that shows it is gathered. The calls
    // wait until the loop is done, since a fill may change the item list.
    for (const ListViewItem& item : m_itemList)
        if (item.dataIndex >= 0 && item.dataIndex < Count() && (*m_datas)[item.dataIndex] == element)
            m_batch.emplace_back(item.itemTrans, item.dataIndex);
    RefreshBatch(&element);
}

void LoopScroll::AddItem(Element element) {
    if (!m_datas) m_datas = std::make_shared<std::vector<Element>>();
    // Appends to the shared vector itself, so whoever else holds the list sees the new entry too.
    m_datas->push_back(std::move(element));
    SetContentSize(Count());
    // Keeps the remembered count in step, so that RefreshData after this fills the items without a
    // new layout.
    ++m_dataAmount;
    if (!m_unUsedItemList.empty()) {
        // The parked item continues the numbering: with items 0 to 4 in use, it takes index 5.
        const int index = m_itemList.empty() ? 0 : m_itemList.back().dataIndex + 1;
        m_itemList.splice(m_itemList.end(), m_unUsedItemList, m_unUsedItemList.begin());
        ListViewItem& item = m_itemList.back();
        item.dataIndex = index;
        Place(item);
        // Its scripts may change the grid as it shows.
        const ListViewItem added = item;
        if (added.itemTrans) added.itemTrans->Owner().SetActive(true);
        Refresh(added.itemTrans, added.dataIndex);
        return;
    }
    // With no parked item, the new entry gets one only if a row or column at the front is already
    // past its bound and can move to the back.
    ScrollMove(GetOrientation() == Orientation::Vertical ? Direction::Up : Direction::Left);
}

void LoopScroll::RemoveItem(const Element& element) {
    // Takes out each entry that is this element. If there is none, the count stays the same and
    // SetData just fills the items again.
    if (m_datas) std::erase(*m_datas, element);
    const Orientation orientation = GetOrientation();
    const Axis axis = orientation == Orientation::Vertical ? kAxisY : kAxisX;
    // Read before the layout, because a new content size can shift the normalized position.
    const float position = m_scroll ? m_scroll->NormalizedPosition()[axis] : 0;
    // The count changed, so applying the same list lays everything out again.
    SetData(m_datas);
    if (m_scroll) m_scroll->ScrollTo(axis, position);
    ScrollMove(orientation == Orientation::Vertical ? Direction::Up : Direction::Left);
}

void LoopScroll::AddItems(int count) {
    CheckShape();
    // The sum is made in the wider signed type of std::ssize, so a large count cannot overflow it.
    if (count < 0 || std::ssize(m_itemList) + count > kMaxItems)
        throw Error("{0} cannot make {1} more items", *this, count);
    for (int i = 0; i < count; ++i) m_itemList.push_back(MakeItem(static_cast<int>(m_itemList.size())));
}

// A count above the number of items in use empties that list and stops; zero or less does nothing.
void LoopScroll::DelItems(int count) {
    for (int i = 0; i < count && !m_itemList.empty(); ++i) {
        if (m_itemList.back().itemTrans) m_itemList.back().itemTrans->Owner().Destroy();
        m_itemList.pop_back();
    }
}

void LoopScroll::ResetPosition() {
    if (!m_scroll) return;
    switch (GetOrientation()) {
        case Orientation::Vertical: m_scroll->ScrollTo(kAxisY, 1); break;
        case Orientation::Horizontal: m_scroll->ScrollTo(kAxisX, 0); break;
        case Orientation::None: return;
    }
    // The check compares with the position it saw last, so it brings the items back from wherever they were
    // before it remembers the new one.
    ScrollCheck();
}

void LoopScroll::PreDestroy() {
    if (!m_content) return;
    std::vector<Handle<SceneObject>> children;
    // The children are copied to handles first, because a listener may destroy or move a child
    // while the loop runs.
    for (SceneObject* child : m_content->Owner().Children()) children.emplace_back(child);
    for (const Handle<SceneObject>& child : children) m_onDisposeItem(child);
}

Handle<RectTransform> LoopScroll::ContentTrans() const {
    return m_content;
}

// How far above the top of the view the first row may lie before it moves to the back. With
// ItemHeight 100, ItemSpaceY 10 and ReservedRow 3 this is 330.
float LoopScroll::Top_Bound_Value() const {
    return (ItemHeight + ItemSpaceY) * static_cast<float>(ReservedRow);
}

// The matching limit below, measured down from the top of the view: with the same numbers and a
// view 600 high it is -(330 + 600) = -930.
float LoopScroll::Bottom_Bound_Value() const {
    return -((ItemHeight + ItemSpaceY) * static_cast<float>(ReservedRow) + GetRect().height);
}

float LoopScroll::Left_Bound_Value() const {
    return -(ItemWidth + ItemSpaceX) * static_cast<float>(ReservedCol);
}

// Measured from the left edge of the view, hence the view's width on top of the reserve: pitch
// 110, 3 reserved columns and a width of 600 give 930.
float LoopScroll::Right_Bound_Value() const {
    return (ItemWidth + ItemSpaceX) * static_cast<float>(ReservedCol) + GetRect().width;
}

void LoopScroll::Describe(Fields& fields) {
    UIComponent::Describe(fields);
    fields("ItemWidth", ItemWidth);
    fields("ItemHeight", ItemHeight);
    fields("ItemSpaceX", ItemSpaceX);
    fields("ItemSpaceY", ItemSpaceY);
    fields("PerColCount", PerColCount);
    fields("PerRowCount", PerRowCount);
    fields("ReservedRow", ReservedRow);
    fields("ReservedCol", ReservedCol);
    fields("ShowRow", ShowRow);
    fields("ShowCol", ShowCol);
    fields("startSpaceX", startSpaceX);
    fields("startSpaceY", startSpaceY);
    fields("TargetObj", TargetObj);
}

void LoopScroll::OnCreate() {
    m_scroll = GetComponent<ScrollRect>();
    if (m_scroll) m_content = m_scroll->Content;
    const Handle<LoopScroll> self(this);
    // The delegate is kept in a member so that OnDestroy can remove the same one; the handle keeps
    // a late call from reaching a destroyed object.
    m_check = [self](Vector2) {
        if (self) self->ScrollCheck();
    };
    if (m_scroll) m_scroll->OnValueChanged.AddListener(m_check);
}

void LoopScroll::OnDestroy() {
    if (m_scroll) m_scroll->OnValueChanged.RemoveListener(m_check);
}

// Any result but None means that both the scroll view and its content exist, which the layout
// methods rely on before they use the content.
LoopScroll::Orientation LoopScroll::GetOrientation() const {
    if (!m_scroll || !m_content) return Orientation::None;
    if (m_scroll->Vertical) return Orientation::Vertical;
    return m_scroll->Horizontal ? Orientation::Horizontal : Orientation::None;
}

void LoopScroll::CheckShape() const {
    if (PerColCount < 1 || PerRowCount < 1)
        throw Error("{0} needs at least one cell to a row and a column, not {1} and {2}", *this, PerColCount,
                    PerRowCount);
    if (!TargetObj) throw Error("{0} has no item template", *this);
    // Rows no length apart would all pass a bound at once, and a scroll would walk the whole list.
    const Orientation orientation = GetOrientation();
    const float pitch = orientation == Orientation::Vertical     ? ItemHeight + ItemSpaceY
                        : orientation == Orientation::Horizontal ? ItemWidth + ItemSpaceX
                                                                 : 1;
    // Written as a negation so that a NaN pitch throws too. Without an orientation the pitch
    // counts as 1 and passes.
    if (!(pitch > 0)) throw Error("{0} needs items a length apart, not {1}", *this, pitch);
}

void LoopScroll::CreatePool() {
    const Orientation orientation = GetOrientation();
    if (orientation == Orientation::None) return;
    // Counted in 64 bits, as the product may pass the range of an int. Four cells to a row,
    // ShowRow 5 and ReservedRow 3 give 4 * (5 + 2 * 3) = 44 items.
    const std::int64_t count =
        orientation == Orientation::Vertical
            ? std::int64_t{PerColCount} * (std::int64_t{ShowRow} + 2 * std::int64_t{ReservedRow})
            : std::int64_t{PerRowCount} * (std::int64_t{ShowCol} + 2 * std::int64_t{ReservedCol});
    if (count > kMaxItems) throw Error("{0} cannot make a pool of {1} items", *this, count);
    for (int i = 0; i < count; ++i) m_itemList.push_back(MakeItem(i));
    m_isCreateCache = true;
}

LoopScroll::ListViewItem LoopScroll::MakeItem(int dataIndex) {
    const Handle<SceneObject> copy = TargetObj->Instantiate(&m_content->Owner());
    // A failed copy still yields an entry, with an empty handle; placing and filling skip it, and
    // the next ResetItems drops it.
    if (!copy) return {dataIndex, {}, false};
    copy->SetActive(true);
    copy->GetTransform().SetLocalScale(Vector3(1));
    return {dataIndex, Handle<RectTransform>(RectTransform::Of(*copy)), false};
}

void LoopScroll::SetContentSize(int count) const {
    const Orientation orientation = GetOrientation();
    if (orientation == Orientation::None) return;
    Vector2 size{};
    // An empty list leaves the size at 0; the formula below would count -1 gaps for no cells.
    if (count > 0) {
        const Vector2 start(kEdge + (startSpaceX ? ItemSpaceX : 0), kEdge + (startSpaceY ? ItemSpaceY : 0));
        const int columns = orientation == Orientation::Vertical ? PerColCount : CeilDiv(count, PerRowCount);
        const int rows = orientation == Orientation::Vertical ? CeilDiv(count, PerColCount) : PerRowCount;
        // There is one gap fewer than cells: 4 rows of height 100 with gaps of 10 and a start of 5
        // give 5 + 400 + 30 = 435.
        const auto length = [](float start, int cells, float cell, float gap) {
            return start + static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap;
        };
        size = {length(start.x, columns, ItemWidth, ItemSpaceX), length(start.y, rows, ItemHeight, ItemSpaceY)};
    }
    m_content->SetSize(kAxisX, size.x);
    m_content->SetSize(kAxisY, size.y);
}

// Fits the number of items in use to the count, parking or waking items as needed, then numbers
// them from 0 whatever the scroll position. SetData follows with ScrollCheck to bring them into
// view.
void LoopScroll::ResetItems() {
    if (GetOrientation() == Orientation::None) return;
    // An item that a fill destroyed leaves the pool.
    const auto destroyed = [](const ListViewItem& item) { return !item.itemTrans; };
    std::erase_if(m_itemList, destroyed);
    std::erase_if(m_unUsedItemList, destroyed);
    // An item's scripts run as it shows or hides, and may apply a list of their own: each item moves before it
    // does, and the count is read again each time.
    while (std::ssize(m_itemList) > Count()) {
        m_unUsedItemList.splice(m_unUsedItemList.end(), m_itemList, std::prev(m_itemList.end()));
        if (const Handle<RectTransform> item = m_unUsedItemList.back().itemTrans) item->Owner().SetActive(false);
    }
    while (std::ssize(m_itemList) < Count() && !m_unUsedItemList.empty()) {
        m_itemList.splice(m_itemList.end(), m_unUsedItemList, m_unUsedItemList.begin());
        if (const Handle<RectTransform> item = m_itemList.back().itemTrans) item->Owner().SetActive(true);
    }
    int index = 0;
    for (ListViewItem& item : m_itemList) {
        item.dataIndex = index++;
        Place(item);
    }
}

// Vertical x runs from the content's centre, so the first column sits at half a cell less half the
// content. With cells of 100, gaps of 10, 3 columns, a content width of 325 and no start gaps,
// index 4 is row 1, column 1: x = -112.5 + 110 = -2.5 and y = -110.
Vector2 LoopScroll::PositionOf(int index) const {
    const Rect& content = m_content->GetRect();
    if (GetOrientation() == Orientation::Vertical) {
        const float sx = ItemWidth / 2 - content.width / 2;
        const int line = index / PerColCount;
        const auto column = static_cast<float>(index % PerColCount);
        const auto row = static_cast<float>(line);
        return {sx + ItemSpaceX * (column + (startSpaceX ? 1.0f : 0.0f)) + ItemWidth * column,
                -(ItemHeight * row + ItemSpaceY * (row + (startSpaceY ? 1.0f : 0.0f)))};
    }
    // Here the indices run down each column first. With the same measures, 3 cells to a column and
    // a content height of 325, index 7 is column 2, row 1: x = 220 and y = 112.5 - 110 = 2.5.
    const float sy = content.height / 2 - ItemHeight / 2;
    const int line = index / PerRowCount;
    const auto column = static_cast<float>(line);
    const auto row = static_cast<float>(index % PerRowCount);
    return {(ItemWidth + ItemSpaceX) * column, sy - (ItemHeight + ItemSpaceY) * row};
}

void LoopScroll::Place(ListViewItem& item) const {
    if (item.itemTrans) item.itemTrans->SetAnchoredPosition(PositionOf(item.dataIndex));
}

void LoopScroll::ScrollCheck() {
    if (!m_scroll) return;
    const Vector2 position = m_scroll->NormalizedPosition();
    switch (GetOrientation()) {
        case Orientation::Vertical: {
            const float change = position.y - m_verticalNormalizedValue;
            // A NaN must not be remembered: each later change would be NaN as well, and the items
            // would stop following the scroll.
            if (std::isnan(change)) return;
            // The normalized position is 1 at the top, so a rise means a scroll back towards the
            // first entries. No change counts as Up, which lets a fresh layout, numbered from 0,
            // move forward to the view.
            ScrollMove(change > 0 ? Direction::Down : Direction::Up);
            m_verticalNormalizedValue = position.y;
            break;
        }
        case Orientation::Horizontal: {
            const float change = position.x - m_horizontalNormalizedValue;
            if (std::isnan(change)) return;
            ScrollMove(change >= 0 ? Direction::Left : Direction::Right);
            m_horizontalNormalizedValue = position.x;
            break;
        }
        case Orientation::None: break;
    }
}

void LoopScroll::ScrollMove(Direction direction) {
    if (m_itemList.empty()) return;
    const Orientation orientation = GetOrientation();
    const Vector2 content = m_content->AnchoredPosition();
    // Positions follow from indices, so the loop reads them from there and places the items once, at its end.
    const auto first = [&] { return content + PositionOf(m_itemList.front().dataIndex); };
    const auto last = [&] { return content + PositionOf(m_itemList.back().dataIndex); };
    bool moved = false;
    if (orientation == Orientation::Vertical && direction == Direction::Up) {
        // With a pitch of 110, a bound of 330, one column and the content at 500, rows 0 and 1 lie
        // at 500 and 390 and move to the back; row 2 at 280 ends the loop. The flag is set before
        // the move, because a move that runs out of entries may already have renumbered some
        // items.
        while (first().y > Top_Bound_Value())
            if (moved = true; !MoveFrontToBack(PerColCount)) break;
    } else if (orientation == Orientation::Vertical && direction == Direction::Down) {
        while (Bottom_Bound_Value() > last().y)
            if (moved = true; !MoveBackToFront(PerColCount)) break;
    } else if (orientation == Orientation::Horizontal && direction == Direction::Left) {
        while (first().x < Left_Bound_Value())
            if (moved = true; !MoveFrontToBack(PerRowCount)) break;
    } else if (orientation == Orientation::Horizontal && direction == Direction::Right) {
        while (Right_Bound_Value() < last().x)
            if (moved = true; !MoveBackToFront(PerRowCount)) break;
    }
    if (moved) RefreshDirty();
}

// Moves one row or column, item by item, and returns false when the data ends. Items moved before
// that stay moved and dirty. Splicing relinks the node within the list, so nothing is allocated or
// copied.
bool LoopScroll::MoveFrontToBack(int count) {
    for (int i = 0; i < count; ++i) {
        const int next = m_itemList.back().dataIndex + 1;
        if (next >= Count()) return false;
        m_itemList.splice(m_itemList.end(), m_itemList, m_itemList.begin());
        m_itemList.back().dataIndex = next;
        m_itemList.back().isDirty = true;
    }
    return true;
}

bool LoopScroll::MoveBackToFront(int count) {
    for (int i = 0; i < count; ++i) {
        const int previous = m_itemList.front().dataIndex - 1;
        // Index 0 is the first entry, so the walk back ends here.
        if (previous < 0) return false;
        m_itemList.splice(m_itemList.begin(), m_itemList, std::prev(m_itemList.end()));
        m_itemList.front().dataIndex = previous;
        m_itemList.front().isDirty = true;
    }
    return true;
}

void LoopScroll::RefreshAll() {
    m_batch.clear();
    for (ListViewItem& item : m_itemList) {
        // Everything is filled below, so an open mark would only cause a second fill.
        item.isDirty = false;
        m_batch.emplace_back(item.itemTrans, item.dataIndex);
    }
    RefreshBatch();
}

void LoopScroll::RefreshDirty() {
    m_batch.clear();
    for (ListViewItem& item : m_itemList) {
        // The mark is cleared as the item is gathered, before any fill runs, so a nested refresh
        // does not pick it up again.
        if (!std::exchange(item.isDirty, false)) continue;
        Place(item);
        m_batch.emplace_back(item.itemTrans, item.dataIndex);
    }
    RefreshBatch();
}

void LoopScroll::RefreshBatch(const Element* element) {
    // Fills call out, and may lay the grid out again, which gathers a batch of its own.
    auto batch = std::move(m_batch);
    for (const auto& [item, index] : batch) Refresh(item, index, element);
    // Hands the buffer back for its capacity; its old contents do no harm, since each gathering
    // clears it first.
    m_batch = std::move(batch);
}

void LoopScroll::Refresh(const Handle<RectTransform>& item, int index, const Element* element) {
    // Tested for each item, because an earlier fill in the same batch may have destroyed this one
    // or shortened the list.
    if (!item || index < 0 || index >= Count()) return;
    const Handle<SceneObject> object(&item->Owner());
    CallNamed([this] { return Format("the fill function of the list \"{0}\"", Owner().Name()); },
              [&] { m_onRefreshItem(object, index); });
    // The fill just called may have destroyed the object or replaced the data, so both are tested
    // again before the name is asked for.
    if (!m_onGetItemName || !object || !m_datas || index >= Count()) return;
    // RefreshItem passes its own element, so the name belongs to that one even if the fill put
    // another at this index. Without a name the object keeps its old one.
    if (const OptionalText name = m_onGetItemName(element ? *element : (*m_datas)[index])) object->SetName(*name);
}

}  // namespace gamehost
