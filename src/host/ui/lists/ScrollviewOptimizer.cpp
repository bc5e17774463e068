/*
 * Shows a grid through a small stock of items, which are reparented between the slots in view and
 * a parking container. TakeShape works out the pitch, the column count and the view size once, and
 * the other steps rely on them. UpdateItemNum switches slots on or off and redraws the view.
 * OnLateFrame turns the container's position into a first row and column and passes a change to
 * RedrawChange, which pairs Recycle for cells that leave with Fill for cells that enter. Fill
 * finds an item for a slot and calls the script.
 */
#include "host/ui/lists/ScrollviewOptimizer.h"

#include <cmath>

#include "base/Error.h"
#include "engine/scene/Fields.h"
#include "host/core/Log.h"

namespace gamehost {
namespace {

/// Cut toward zero; past the most slots it stays one beyond them, so that it is refused.
int Whole(float count) {
    // Tested before the cast, because converting a float that an int cannot hold is undefined. A
    // count of 1e9 becomes 100'001, which the callers' limits refuse.
    if (count > static_cast<float>(ScrollviewOptimizer::kMaxSlots)) return ScrollviewOptimizer::kMaxSlots + 1;
    // NaN fails this test and the one above, and so counts as 0.
    return count >= 0 ? static_cast<int>(count) : 0;
}

/// A count that a field sets, or else what fits.
int CountOf(float set, float fits, bool scrolls) {
    if (set > 0) return Whole(set);
    // A scrolling axis can show a part of a cell at both edges. A view of 250 with a pitch of 100
    // fits 2.5, which gives 3 + 1 = 4 cells: at position 80 it touches cells 0 to 3. A fixed axis
    // shows the 2 whole ones.
    return scrolls ? Whole(std::ceil(fits)) + 1 : Whole(std::floor(fits));
}

/// The first row or column that a position of the container shows.
int FirstAt(float position, float pitch) {
    // The cap keeps the cast within int and leaves room to add the number of visible cells
    // afterwards. Position 250 with pitch 100 gives 2; a negative position gives 0.
    constexpr double kFurthest = 1 << 30;
    const double first = std::floor(static_cast<double>(position) / pitch);
    return first > 0 ? static_cast<int>(std::min(first, kFurthest)) : 0;
}

}  // namespace

void ScrollviewOptimizer::InitSlots(int count) {
    TakeShape();
    // TakeShape tests the parts only until the shape is taken, so a later call depends on this
    // check.
    CheckSlotParts();
    if (count < 0 || std::ssize(_slotObjects) + count > kMaxSlots)
        throw Error("{0} cannot add {1} slots", *this, count);
    for (int i = 0; i < count; ++i) {
        const Handle<SceneObject> slot = slotTemplate->Instantiate(&itemContainer->Owner());
        if (slot) slot->SetActive(true);
        // An empty handle is stored too, so that the place in the vector stays the cell's index;
        // the users of a slot test it first.
        _slotObjects.push_back(slot);
    }
}

// Going from 5 cells to 3 empties slots 3 and 4 and switches them off; going back to 5 switches
// the same two on again. The checks come before the count is replaced, so a refused call keeps the
// old one.
void ScrollviewOptimizer::UpdateItemNum(int count, bool init) {
    TakeShape();
    CheckSlotParts();
    if (count < 0 || count > kMaxSlots) throw Error("{0} cannot hold {1} cells", *this, count);
    const int before = std::exchange(_itemNum, count);
    for (int index = count; index < before; ++index) {
        const Handle<SceneObject> slot = GetSlot(index);
        if (!slot) continue;
        // Must come before the slot goes off: Recycle looks it up through GetSlot, which returns
        // nothing for an inactive slot, and the item would stay inside.
        Recycle(index / _contentCol, index % _contentCol);
        slot->SetActive(false);
    }
    // Slots that a smaller count switched off stay in the vector, so copies are made just for the
    // shortfall.
    while (std::ssize(_slotObjects) < count)
        _slotObjects.push_back(slotTemplate->Instantiate(&itemContainer->Owner()));
    for (int index = before; index < count; ++index) {
        const Handle<SceneObject>& slot = _slotObjects[index];
        if (!slot) continue;
        // Back to its own place among the slots, which a removal may have taken it from.
        slot->SetSiblingIndex(index);
        // Has to happen before the redraw, as Fill skips a slot that is off.
        slot->SetActive(true);
    }
    Redraw(init);
}

void ScrollviewOptimizer::RemoveAt(int index) {
    TakeShape();
    const Handle<SceneObject> slot = GetSlot(index);
    if (!slot) return Log::Warning("位置({0})上的slot不存在", index);
    Recycle(index / _contentCol, index % _contentCol);
    slot->SetActive(false);
    // Changes the order among the siblings but not in _slotObjects, so the index still finds this
    // slot when UpdateItemNum switches it on again.
    slot->SetSiblingIndex(-1);
    --_itemNum;
    Redraw(false);
}

// With 3 columns, index 7 is row 2, column 1. Index -1 gives column -1, which lies before the
// view.
bool ScrollviewOptimizer::IsVisible(int index) {
    TakeShape();
    const int row = index / _contentCol;
    return IsVisible(row, index - row * _contentCol);
}

// Tests the window as the last OnLateFrame stored it, without asking whether the cell has a slot.
// The far edges are exclusive: 4 visible rows from row 2 are rows 2 to 5.
bool ScrollviewOptimizer::IsVisible(int row, int column) {
    TakeShape();
    return curRow <= row && row < curRow + _visibleRow && curCol <= column && column < curCol + _visibleCol;
}

Handle<SceneObject> ScrollviewOptimizer::GetSlot(int index) const {
    if (index < 0 || index >= std::ssize(_slotObjects)) return {};
    const Handle<SceneObject>& slot = _slotObjects[index];
    return slot && slot->IsActiveSelf() ? slot : Handle<SceneObject>();
}

Handle<SceneObject> ScrollviewOptimizer::GetSlot(int row, int column) const {
    // Without the column test, column 3 of a grid with 3 columns would name the first cell of the
    // next row. Before the shape is taken _contentCol is 0, so no column passes.
    if (column < 0 || column >= _contentCol || row < 0) return {};
    // Widened because FirstAt allows rows up to 2^30, and that times 4 columns no longer fits an
    // int.
    const std::int64_t index = std::int64_t{row} * _contentCol + column;
    return index < std::ssize(_slotObjects) ? GetSlot(static_cast<int>(index)) : Handle<SceneObject>();
}

// Moves the first child without calling the fill function. Moving a cell onto itself returns
// false, since its slot is not empty.
bool ScrollviewOptimizer::MoveItem(int fromRow, int fromColumn, int toRow, int toColumn) {
    TakeShape();
    const Handle<SceneObject> from = GetSlot(fromRow, fromColumn);
    const Handle<SceneObject> to = GetSlot(toRow, toColumn);
    if (!from || !to || from->Children().empty() || !to->Children().empty()) return false;
    SceneObject& item = *from->Children().front();
    item.SetParent(to.Get(), false);
    item.GetTransform().SetLocalPosition({});
    return true;
}

void ScrollviewOptimizer::Redraw(bool init) {
    TakeShape();
    for (int row = curRow; row < curRow + _visibleRow; ++row) {
        for (int column = curCol; column < curCol + _visibleCol; ++column) {
            // With recycling on, the item goes to the parking place and Fill may bring back a
            // different one. With it off, the item stays and is filled again in place.
            Recycle(row, column);
            Fill(row, column, init);
        }
    }
}

int ScrollviewOptimizer::ItemNum() {
    TakeShape();
    return _itemNum;
}

Vector2 ScrollviewOptimizer::VisibleNum() {
    TakeShape();
    return {_visibleCol, _visibleRow};
}

void ScrollviewOptimizer::Describe(Fields& fields) {
    UIComponent::Describe(fields);
    fields("itemTemplate", itemTemplate);
    fields("slotTemplate", slotTemplate);
    fields("tempContainer", tempContainer);
    fields("viewportTransform", viewportTransform);
    fields("itemContainer", itemContainer);
    fields("itemName", itemName);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("contentNum", contentNum);
    fields("visibleNum", visibleNum);
    fields("horzScroll", horzScroll);
    fields("vertScroll", vertScroll);
    fields("enableRecycle", enableRecycle);
}

void ScrollviewOptimizer::OnLateFrame() {
    if (!m_shaped || !itemContainer || !tempContainer || !itemTemplate) return;
    const Vector2 position = itemContainer->AnchoredPosition();
    const int row = FirstAt(position.y, _itemHeight);
    const int column = FirstAt(position.x, _itemWidth);
    if (row == curRow && column == curCol) return;
    // The new place is stored after the redraw, because the row pass in RedrawChange reads curCol
    // as the old first column. A fill function that calls IsVisible meanwhile gets the answer for
    // the old window.
    RedrawChange(curCol, curRow, column, row);
    curCol = column;
    curRow = row;
}

void ScrollviewOptimizer::TakeShape() {
    if (m_shaped) return;
    if (!itemTemplate || !slotTemplate || !tempContainer || !viewportTransform || !itemContainer)
        throw Error("{0} lacks a template, a container or its viewport", *this);
    const float width = cellSize.x + spacing.x;
    const float height = cellSize.y + spacing.y;
    // Written as a negation so that a NaN pitch is refused as well.
    if (!(width > 0 && height > 0)) throw Error("{0} needs a pitch above 0, not {1} by {2}", *this, width, height);
    const Rect& content = itemContainer->GetRect();
    const Rect& view = viewportTransform->GetRect();
    const int columns = Whole(contentNum.x > 0 ? contentNum.x : content.width / width);
    const int visibleColumns = CountOf(visibleNum.x, view.width / width, horzScroll);
    const int visibleRows = CountOf(visibleNum.y, view.height / height, vertScroll);
    // At least one column is required because cell indices are divided by this number.
    if (columns < 1 || columns > kMaxSlots) throw Error("{0} cannot have {1} columns", *this, columns);
    if (std::int64_t{visibleColumns} * visibleRows > kMaxSlots)
        throw Error("{0} cannot show {1} by {2} cells", *this, visibleColumns, visibleRows);

    // Set once the checks have passed and before any member changes, so that a call after a throw
    // works the shape out anew.
    m_shaped = true;
    _itemWidth = width;
    _itemHeight = height;
    _contentCol = columns;
    _contentRow = Whole(contentNum.y > 0 ? contentNum.y : content.height / height);
    _visibleCol = visibleColumns;
    _visibleRow = visibleRows;
    // Stocks the parking place with one item for each visible cell, 12 for 4 rows of 3. The
    // numbers in a name tell the order of making, not the cell that the item later fills.
    for (int row = 0; row < _visibleRow; ++row) {
        for (int column = 0; column < _visibleCol; ++column) {
            const Handle<SceneObject> item = itemTemplate->Instantiate(&tempContainer->Owner());
            if (!item) continue;
            item->SetName(Format("{0}({1},{2})", itemName, column, row));
            item->SetActive(true);
            _itemObjects.push_back(item);
        }
    }
}

void ScrollviewOptimizer::CheckSlotParts() const {
    if (!slotTemplate || !itemContainer) throw Error("{0} has no slot template or no container", *this);
}

void ScrollviewOptimizer::RedrawChange(int fromColumn, int fromRow, int toColumn, int toRow) {
    // A jump past the whole view gives up the old cells and fills the new ones.
    if (std::abs(toRow - fromRow) >= _visibleRow || std::abs(toColumn - fromColumn) >= _visibleCol) {
        // The whole old view is emptied before the first fill, so that the new cells can draw on
        // all the freed items.
        for (int row = fromRow; row < fromRow + _visibleRow; ++row)
            for (int column = fromColumn; column < fromColumn + _visibleCol; ++column) Recycle(row, column);
        for (int row = toRow; row < toRow + _visibleRow; ++row)
            for (int column = toColumn; column < toColumn + _visibleCol; ++column) Fill(row, column, false);
        return;
    }
    // Rows over the old columns, then columns over the new rows, so that a diagonal step fills the new corner.
    // A step back walks from the old edge inwards, so that a jump longer than the view leaves nothing behind.
    for (int column = curCol; column < curCol + _visibleCol; ++column) {
        // With 4 visible rows, a step from row 2 to 3 frees row 2 and fills row 6. Freeing first
        // lets the fill use that item instead of making another.
        for (int row = fromRow; row < toRow; ++row) {
            Recycle(row, column);
            Fill(row + _visibleRow, column, false);
        }
        // The reverse step, from row 3 to 2, frees row 6 and fills row 2.
        for (int row = fromRow - 1; row >= toRow; --row) {
            Recycle(row + _visibleRow, column);
            Fill(row, column, false);
        }
    }
    for (int row = toRow; row < toRow + _visibleRow; ++row) {
        // Works on the new rows, so on a diagonal step it also empties the cells that the row pass
        // has just filled in a leaving column.
        for (int column = fromColumn; column < toColumn; ++column) {
            Recycle(row, column);
            Fill(row, column + _visibleCol, false);
        }
        for (int column = fromColumn - 1; column >= toColumn; --column) {
            Recycle(row, column + _visibleCol);
            Fill(row, column, false);
        }
    }
}

// With enableRecycle off, items stay in the slots they were first put in, and Fill finds them
// there when the cell comes back.
void ScrollviewOptimizer::Recycle(int row, int column) const {
    const Handle<SceneObject> slot = GetSlot(row, column);
    if (!slot || !enableRecycle || slot->Children().empty() || !tempContainer) return;
    // Where an item waits shows only when the parking place does; keeping its place means reading the matrices
    // of the slots, which makes the next move of the container visit every slot again.
    SceneObject& parking = tempContainer->Owner();
    slot->Children().front()->SetParent(&parking, parking.IsActiveInHierarchy());
}

void ScrollviewOptimizer::Fill(int row, int column, bool init) {
    const Handle<SceneObject> slot = GetSlot(row, column);
    if (!slot) return;
    Handle<SceneObject> item;
    // An item already in the slot keeps its place and still goes to the script, which is how
    // Redraw refreshes a cell.
    if (!slot->Children().empty()) {
        item = slot->Children().front();
    } else {
        // A script may have taken the templates or the parking place away in the meantime.
        const auto parked = tempContainer ? tempContainer->Owner().Children() : std::span<SceneObject* const>();
        // The template is copied just when nothing is parked, for example with recycling off once
        // the first stock is spent.
        if (!parked.empty())
            item = parked.back();
        else if (itemTemplate)
            item = itemTemplate->Instantiate(slot.Get());
        if (!item) return;
        item->SetParent(slot.Get(), false);
        item->GetTransform().SetLocalPosition({});
    }
    // The item is placed even without a function; setting one later needs a Redraw to fill the
    // cells already in view.
    if (!updateFunction) return;
    // The function may replace itself.
    const lua::Function function = updateFunction;
    CallNamed([this] { return Format("the fill function of the list \"{0}\"", Owner().Name()); },
              [&] { function.Call(row, column, item, init); });
}

}  // namespace gamehost
