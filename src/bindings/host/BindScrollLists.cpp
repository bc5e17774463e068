#include "bindings/Bindings.h"
#include "host/ui/lists/InfiniteListEx.h"
#include "host/ui/lists/LoopHorizontalScrollRectEx.h"
#include "host/ui/lists/LoopVerticalScrollRectEx.h"
#include "host/ui/lists/LuaDynamicScrollObject.h"
#include "host/ui/lists/LuaScrollComponent.h"
#include "host/ui/lists/ScrollviewOptimizer.h"
#include "host/ui/lists/UILuaScrollEx.h"

namespace gamehost {

void BindScrollLists(Module& globals) {
    globals
        .Class<ScrollviewOptimizer, Behaviour>("ScrollviewOptimizer")
        // (count) Adds that many slots, switched on, beyond those of the cells; an error beyond the most slots
        // (100000).
        .Method<&ScrollviewOptimizer::InitSlots>("InitSlots")
        // (count, init) Switches slots off or makes and switches them on until there are that many cells, and
        // fills those in view, with `init` as their first-fill flag; an error for a negative count or one above
        // 100000.
        .Method<&ScrollviewOptimizer::UpdateItemNum>("UpdateItemNum")
        // One cell more at the end, filled if it is in view.
        .Method<&ScrollviewOptimizer::Append>("Append")
        // Removes the last cell, as `RemoveAt`.
        .Method<&ScrollviewOptimizer::Pop>("Pop")
        // (index) Empties the cell at that index from 0 and switches its slot off for good, so the cells after it
        // keep their indices; a warning is logged when there is no such slot.
        .Method<&ScrollviewOptimizer::RemoveAt>("RemoveAt")
        // (index) Whether the cell at that index from 0 is in view.
        .Method<[](ScrollviewOptimizer& grid, int index) { return grid.IsVisible(index); }>("IsVisible")
        // The number of cells.
        .Getter<&ScrollviewOptimizer::ItemNum>("ItemNum")
        // The columns (x) and rows (y) in view.
        .Getter<&ScrollviewOptimizer::VisibleNum>("VisibleNum")
        // The template of the item objects that move between the slots in view.
        .Field<&ScrollviewOptimizer::itemTemplate>("itemTemplate")
        // The template of the slot of each cell.
        .Field<&ScrollviewOptimizer::slotTemplate>("slotTemplate")
        // Where free items wait.
        .Field<&ScrollviewOptimizer::tempContainer>("tempContainer")
        // The rectangle through which the cells are seen.
        .Field<&ScrollviewOptimizer::viewportTransform>("viewportTransform")
        // Holds the slots, and scrolls.
        .Field<&ScrollviewOptimizer::itemContainer>("itemContainer")
        // Called to fill each cell that comes into view, with (row, column, item object, first fill); nil fills
        // nothing.
        .Field<&ScrollviewOptimizer::updateFunction>("updateFunction")
        // The name of the items, each followed by "(column,row)"; "item" by default.
        .Field<&ScrollviewOptimizer::itemName>("itemName")
        // The size of a cell; with `spacing`, the pitch, which must be above 0.
        .Field<&ScrollviewOptimizer::cellSize>("cellSize")
        // The gap between cells.
        .Field<&ScrollviewOptimizer::spacing>("spacing")
        // The columns (x) and rows (y) of the grid; 0 takes them from the container's size.
        .Field<&ScrollviewOptimizer::contentNum>("contentNum")
        // The columns (x) and rows (y) in view; 0 takes them from the viewport's size.
        .Field<&ScrollviewOptimizer::visibleNum>("visibleNum")
        // Whether the grid scrolls across, which shows one more column; false by default.
        .Field<&ScrollviewOptimizer::horzScroll>("horzScroll")
        // Whether the grid scrolls down, which shows one more row; true by default.
        .Field<&ScrollviewOptimizer::vertScroll>("vertScroll")
        // Whether items are taken out of the slots that leave the view, to fill others; false by default.
        .Field<&ScrollviewOptimizer::enableRecycle>("enableRecycle")
        // The first column in view.
        .Field<&ScrollviewOptimizer::curCol>("curCol")
        // The first row in view.
        .Field<&ScrollviewOptimizer::curRow>("curRow");

    globals
        .Class<LoopVerticalScrollRectEx, LoopVerticalScrollRect>("LoopVerticalScrollRectEx")
        // (function) The function that fills each item of the list, with (item object, index); it replaces the
        // earlier one.
        .Method<&LoopVerticalScrollRectEx::SetRefreshCallback>("SetRefreshCallback");
    globals
        .Class<LoopHorizontalScrollRectEx, LoopHorizontalScrollRect>("LoopHorizontalScrollRectEx")
        // (function) The function that fills each item of the list, with (item object, index); it replaces the
        // earlier one.
        .Method<&LoopHorizontalScrollRectEx::SetRefreshCallback>("SetRefreshCallback");

    globals
        .Class<InfiniteListEx, Behaviour>("InfiniteListEx")
        // (count) Shows that many entries from the start on the pull-to-refresh list of the object; an error for a
        // negative count, or without a list.
        .Method<&InfiniteListEx::InitData>("InitData")
        // (count, newCount, direction) The list now has `count` entries, `newCount` of which came at the edge of
        // that `ListDirection` number (0 top, 1 bottom, 2 left, 3 right); the entries in view stay.
        .Method<&InfiniteListEx::ApplyToData>("ApplyToData")
        // (position) Scrolls the scroll view on the object to that position, each axis from 0 to 1; nothing
        // without one.
        .Method<&InfiniteListEx::SetNormalizedPos>("SetNormalizedPos")
        // (function) The function that fills each item, with (item object, index).
        .Method<&InfiniteListEx::SetFillCallback>("SetFillCallback")
        // (function) The function that gives the height of the entry of an index; a height beyond the most is an
        // error.
        .Method<&InfiniteListEx::SetHeightCallback>("SetHeightCallback")
        // (function) The function called, with the `ListDirection` number of the edge, when the content is dragged
        // past an end and let go.
        .Method<&InfiniteListEx::SetPullCallback>("SetPullCallback");

    globals
        .Class<LuaScrollComponent, Behaviour>("LuaScrollComponent")
        // (size) Starts the list over on that many entries; an error, with nothing changed, for a negative count,
        // one above 1000000, or items that would lie no length apart.
        .Method<&LuaScrollComponent::InitScroll>("InitScroll")
        // One entry more at the end; the list follows at its next frame.
        .Method<&LuaScrollComponent::AddItem>("AddItem")
        // One entry less at the end, if there is one; the list follows at its next frame.
        .Method<&LuaScrollComponent::RemoveItem>("RemoveItem")
        // (function) The function that fills each item, with (item id, index).
        .Method<&LuaScrollComponent::SetUpdateFunction>("SetUpdateFunction")
        // The scroll view that shows the list.
        .Field<&LuaScrollComponent::scrollRect>("scrollRect")
        // The template of the items.
        .Field<&LuaScrollComponent::itemTemplate>("itemTemplate")
        // The gap between items; 5 by default.
        .Field<&LuaScrollComponent::spacing>("spacing");
    globals
        .Class<LuaDynamicScrollObject, DynamicScrollItem>("LuaDynamicScrollObject")
        // (item, index) Binds the item to an entry, then calls the list's function with (id, index).
        .Method<&LuaDynamicScrollObject::UpdateScrollObject>("UpdateScrollObject")
        // (position, distanceFromCenter) Notes the item's centre in the viewport and its distance from the
        // viewport's centre; the list calls it each frame.
        .Method<&LuaDynamicScrollObject::SetPositionInViewport>("SetPositionInViewport")
        // The start of each item's name, "DynamicItem_", which the item's id follows.
        .Getter<[](const LuaDynamicScrollObject&) { return std::string(LuaDynamicScrollObject::objectName); }>(
            "objectName");

    globals
        .Class<UILuaScrollEx, Behaviour>("UILuaScrollEx")
        // (size) Shows that many entries, laying every item out again and filling it; an error for a negative
        // size, one above 10000000, or without a grid on the object.
        .Method<&UILuaScrollEx::SetDataSize>("SetDataSize")
        // (function) The function that fills each item, with (item object, index from 0).
        .Method<&UILuaScrollEx::SetRefreshCallback>("SetRefreshCallback")
        // Scrolls back to the top, or to the left, with the first entries in view.
        .Method<&UILuaScrollEx::ResetPosititon>("ResetPosititon")
        // (count) Grows the pool of items by that many, placed and filled at the next layout; an error beyond the
        // most items.
        .Method<&UILuaScrollEx::AddItems>("AddItems")
        // (count) Destroys that many items from the end of the pool, leaving parked ones alone.
        .Method<&UILuaScrollEx::DelItems>("DelItems");
}

}  // namespace gamehost
