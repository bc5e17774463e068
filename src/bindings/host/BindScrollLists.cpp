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
    globals.Class<ScrollviewOptimizer, Behaviour>("ScrollviewOptimizer")
        .Method<&ScrollviewOptimizer::InitSlots>("InitSlots")
        .Method<&ScrollviewOptimizer::UpdateItemNum>("UpdateItemNum")
        .Method<&ScrollviewOptimizer::Append>("Append")
        .Method<&ScrollviewOptimizer::Pop>("Pop")
        .Method<&ScrollviewOptimizer::RemoveAt>("RemoveAt")
        .Method<[](ScrollviewOptimizer& grid, int index) { return grid.IsVisible(index); }>("IsVisible")
        .Getter<&ScrollviewOptimizer::ItemNum>("ItemNum")
        .Getter<&ScrollviewOptimizer::VisibleNum>("VisibleNum")
        .Field<&ScrollviewOptimizer::itemTemplate>("itemTemplate")
        .Field<&ScrollviewOptimizer::slotTemplate>("slotTemplate")
        .Field<&ScrollviewOptimizer::tempContainer>("tempContainer")
        .Field<&ScrollviewOptimizer::viewportTransform>("viewportTransform")
        .Field<&ScrollviewOptimizer::itemContainer>("itemContainer")
        .Field<&ScrollviewOptimizer::updateFunction>("updateFunction")
        .Field<&ScrollviewOptimizer::itemName>("itemName")
        .Field<&ScrollviewOptimizer::cellSize>("cellSize")
        .Field<&ScrollviewOptimizer::spacing>("spacing")
        .Field<&ScrollviewOptimizer::contentNum>("contentNum")
        .Field<&ScrollviewOptimizer::visibleNum>("visibleNum")
        .Field<&ScrollviewOptimizer::horzScroll>("horzScroll")
        .Field<&ScrollviewOptimizer::vertScroll>("vertScroll")
        .Field<&ScrollviewOptimizer::enableRecycle>("enableRecycle")
        .Field<&ScrollviewOptimizer::curCol>("curCol")
        .Field<&ScrollviewOptimizer::curRow>("curRow");

    globals.Class<LoopVerticalScrollRectEx, LoopVerticalScrollRect>("LoopVerticalScrollRectEx")
        .Method<&LoopVerticalScrollRectEx::SetRefreshCallback>("SetRefreshCallback");
    globals.Class<LoopHorizontalScrollRectEx, LoopHorizontalScrollRect>("LoopHorizontalScrollRectEx")
        .Method<&LoopHorizontalScrollRectEx::SetRefreshCallback>("SetRefreshCallback");

    globals.Class<InfiniteListEx, Behaviour>("InfiniteListEx")
        .Method<&InfiniteListEx::InitData>("InitData")
        .Method<&InfiniteListEx::ApplyToData>("ApplyToData")
        .Method<&InfiniteListEx::SetNormalizedPos>("SetNormalizedPos")
        .Method<&InfiniteListEx::SetFillCallback>("SetFillCallback")
        .Method<&InfiniteListEx::SetHeightCallback>("SetHeightCallback")
        .Method<&InfiniteListEx::SetPullCallback>("SetPullCallback");

    globals.Class<LuaScrollComponent, Behaviour>("LuaScrollComponent")
        .Method<&LuaScrollComponent::InitScroll>("InitScroll")
        .Method<&LuaScrollComponent::AddItem>("AddItem")
        .Method<&LuaScrollComponent::RemoveItem>("RemoveItem")
        .Method<&LuaScrollComponent::SetUpdateFunction>("SetUpdateFunction")
        .Field<&LuaScrollComponent::scrollRect>("scrollRect")
        .Field<&LuaScrollComponent::itemTemplate>("itemTemplate")
        .Field<&LuaScrollComponent::spacing>("spacing");
    globals.Class<LuaDynamicScrollObject, DynamicScrollItem>("LuaDynamicScrollObject")
        .Method<&LuaDynamicScrollObject::UpdateScrollObject>("UpdateScrollObject")
        .Method<&LuaDynamicScrollObject::SetPositionInViewport>("SetPositionInViewport")
        .Getter<[](const LuaDynamicScrollObject&) { return std::string(LuaDynamicScrollObject::objectName); }>(
            "objectName");

    globals.Class<UILuaScrollEx, Behaviour>("UILuaScrollEx")
        .Method<&UILuaScrollEx::SetDataSize>("SetDataSize")
        .Method<&UILuaScrollEx::SetRefreshCallback>("SetRefreshCallback")
        .Method<&UILuaScrollEx::ResetPosititon>("ResetPosititon")
        .Method<&UILuaScrollEx::AddItems>("AddItems")
        .Method<&UILuaScrollEx::DelItems>("DelItems");
}

}  // namespace gamehost
