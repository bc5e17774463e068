#include "base/Error.h"
#include "bindings/Bindings.h"
#include "engine/ui/lists/DynamicScroll.h"
#include "engine/ui/lists/InfiniteList.h"
#include "engine/ui/lists/LoopHorizontalScrollRect.h"
#include "engine/ui/lists/LoopVerticalScrollRect.h"
#include "engine/ui/widgets/Scrollbar.h"

namespace gamehost {
namespace {

void BindLoopScrollRect(const Module& ui) {
    ui.Class<LoopScrollPrefabSource>("LoopScrollPrefabSource")
        .Constructor<>()
        .Method<&LoopScrollPrefabSource::ClearPool>("ClearPool")
        .Field<&LoopScrollPrefabSource::itemTemplate>("itemTemplate")
        .Field<&LoopScrollPrefabSource::poolSize>("poolSize");

    ui.Class<LoopScrollRect, ScrollRect>("LoopScrollRect")
        .Method<&LoopScrollRect::RefillCells>("RefillCells", Defaults(0))
        .Method<&LoopScrollRect::RefillCellsFromEnd>("RefillCellsFromEnd", Defaults(0))
        .Method<&LoopScrollRect::RefreshCells>("RefreshCells")
        .Method<&LoopScrollRect::ClearCells>("ClearCells")
        .Method<&LoopScrollRect::ScrollToCell>("ScrollToCell")
        .Method<&LoopScrollRect::ClearPool>("ClearPool")
        .Method<&LoopScrollRect::SetPoolPos>("SetPoolPos")
        .Method<&LoopScrollRect::NewItemAtStart>("NewItemAtStart")
        .Method<&LoopScrollRect::NewItemAtEnd>("NewItemAtEnd")
        .Method<&LoopScrollRect::Rebuild>("Rebuild")
        .Method<&LoopScrollRect::UpdateBounds>("UpdateBounds")
        .Getter<&LoopScrollRect::ItemTypeStart>("ItemTypeStart")
        .Getter<&LoopScrollRect::ItemTypeEnd>("ItemTypeEnd")
        .Property<[](const LoopScrollRect& list) { return list.prefabSource; },
                  [](LoopScrollRect& list, std::shared_ptr<LoopScrollPrefabSource> source) {
                      if (!source) throw Error("{0} needs a prefab source", list);
                      list.prefabSource = std::move(source);
                  }>("prefabSource")
        .Field<&LoopScrollRect::totalCount>("totalCount")
        .Field<&LoopScrollRect::onRefreshItem>("onRefreshItem")
        .Field<&LoopScrollRect::reverseDirection>("reverseDirection")
        // The scroll view's own members, under the names that looped lists give them.
        .Field<&ScrollRect::Content>("content")
        .Field<&ScrollRect::Viewport>("viewport")
        .Field<&ScrollRect::Horizontal>("horizontal")
        .Field<&ScrollRect::Vertical>("vertical")
        .Field<&ScrollRect::Movement>("movementType")
        .Field<&ScrollRect::Elasticity>("elasticity")
        .Field<&ScrollRect::Inertia>("inertia")
        .Field<&ScrollRect::DecelerationRate>("decelerationRate")
        .Field<&ScrollRect::ScrollSensitivity>("scrollSensitivity")
        .Field<&ScrollRect::RubberScale>("rubberScale")
        .Field<&ScrollRect::HorizontalScrollbar>("horizontalScrollbar")
        .Field<&ScrollRect::VerticalScrollbar>("verticalScrollbar")
        .Field<&ScrollRect::AutoHideScrollbars>("autoHideScrollbars")
        .Field<&ScrollRect::HorizontalScrollbarVisibility>("horizontalScrollbarVisibility")
        .Field<&ScrollRect::VerticalScrollbarVisibility>("verticalScrollbarVisibility")
        .Field<&ScrollRect::HorizontalScrollbarSpacing>("horizontalScrollbarSpacing")
        .Field<&ScrollRect::VerticalScrollbarSpacing>("verticalScrollbarSpacing")
        .Field<&ScrollRect::Velocity>("velocity")
        .Getter<&ScrollRect::OnValueChanged>("onValueChanged")
        .Property<&ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition>("normalizedPosition")
        .Property<[](const ScrollRect& view) { return view.NormalizedPosition().x; },
                  [](ScrollRect& view, float normalized) { view.ScrollTo(kAxisX, normalized); }>(
            "horizontalNormalizedPosition")
        .Property<[](const ScrollRect& view) { return view.NormalizedPosition().y; },
                  [](ScrollRect& view, float normalized) { view.ScrollTo(kAxisY, normalized); }>(
            "verticalNormalizedPosition");
    ui.Class<LoopVerticalScrollRect, LoopScrollRect>("LoopVerticalScrollRect");
    ui.Class<LoopHorizontalScrollRect, LoopScrollRect>("LoopHorizontalScrollRect");
}

void BindInfiniteList(const Module& globals) {
    globals.Class<InfiniteList, UIComponent>("InfiniteListKit")
        .Method<&InfiniteList::InitData>("InitData")
        .Method<&InfiniteList::ApplyToData>("ApplyToData")
        .Getter<&InfiniteList::Count>("Count")
        .Field<&InfiniteList::itemTemplate>("itemTemplate")
        .Field<&InfiniteList::spacing>("spacing")
        .Field<&InfiniteList::pullDistance>("pullDistance")
        .Event<&InfiniteList::onFill>("onFill")
        .Event<&InfiniteList::onHeight>("onHeight")
        .Event<&InfiniteList::onPull>("onPull");
    globals.Enum<ListDirection>("InfiniteListKit.Direction");
}

void BindDynamicScroll(const Module& globals) {
    globals.Class<DynamicScroll>("ScrollKit.DynamicScroll")
        .Method<&DynamicScroll::Update>("Update")
        .Getter<&DynamicScroll::Items>("Items")
        .Field<&DynamicScroll::spacing>("spacing");
    globals.Class<DynamicScrollItem, UIComponent>("ScrollKit.DynamicScrollItem")
        .Method<&DynamicScrollItem::UpdateScrollObject>("UpdateScrollObject")
        .Method<&DynamicScrollItem::SetPositionInViewport>("SetPositionInViewport")
        .Getter<&DynamicScrollItem::CurrentIndex>("CurrentIndex")
        .Getter<&DynamicScrollItem::PositionInViewport>("PositionInViewport")
        .Getter<&DynamicScrollItem::DistanceFromCenter>("DistanceFromCenter");
    globals.Class<ItemPool>("PoolKit.ItemPool")
        .Constructor<Handle<SceneObject>, Handle<SceneObject>>()
        .Method<&ItemPool::Get>("Get", Defaults(true))
        .Method<&ItemPool::Return>("Return")
        .Method<&ItemPool::Parked>("Parked")
        .Getter<&ItemPool::Created>("Created");
}

}  // namespace

void BindLists(Module& globals) {
    BindLoopScrollRect(globals.Open("Engine.UI"));
    BindInfiniteList(globals);
    BindDynamicScroll(globals);
}

}  // namespace gamehost
