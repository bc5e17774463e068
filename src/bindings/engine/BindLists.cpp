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
        // A source without a template that keeps up to 5 returned items.
        .Constructor<>()
        // Destroys the items that wait in the pool.
        .Method<&LoopScrollPrefabSource::ClearPool>("ClearPool")
        // The object copied when no returned item waits; nil makes none.
        .Field<&LoopScrollPrefabSource::itemTemplate>("itemTemplate")
        // How many returned items wait, inactive, to be taken again; more are destroyed. 5 by default.
        .Field<&LoopScrollPrefabSource::poolSize>("poolSize");

    // The scroll view's own members are declared again under the names that looped lists give them.
    ui.Class<LoopScrollRect, ScrollRect>("LoopScrollRect")
        // (offset) Lets go of the items and fills the view from the line of the entry at that index from 0.
        .Method<&LoopScrollRect::RefillCells>("RefillCells", Defaults(0))
        // (offset) Lets go of the items and fills the view so that the entry that many before the last one ends
        // it.
        .Method<&LoopScrollRect::RefillCellsFromEnd>("RefillCellsFromEnd", Defaults(0))
        // Fills the live items again through `onRefreshItem`, and lets go of those at or past `totalCount`.
        .Method<&LoopScrollRect::RefreshCells>("RefreshCells")
        // Lets go of every item, sets `totalCount` to 0, and shows nothing.
        .Method<&LoopScrollRect::ClearCells>("ClearCells")
        // (index, speed) Glides at that many units a second until the line of the entry begins the view, or the
        // end of the list ends it; a speed not above 0 is an error.
        .Method<&LoopScrollRect::ScrollToCell>("ScrollToCell")
        // Destroys the items that wait in the prefab source's pool.
        .Method<&LoopScrollRect::ClearPool>("ClearPool")
        // (position) Moves the object that holds the waiting items to that local position.
        .Method<&LoopScrollRect::SetPoolPos>("SetPoolPos")
        // Adds the line before the first one shown, if there is one, and gives the length that it took, or 0; the
        // next frame may let go of it again when it lies out of view.
        .Method<&LoopScrollRect::NewItemAtStart>("NewItemAtStart")
        // Adds the line after the last one shown, if there is one, and gives the length that it took, or 0; the
        // next frame may let go of it again when it lies out of view.
        .Method<&LoopScrollRect::NewItemAtEnd>("NewItemAtEnd")
        // Lays out what is pending at once, then adds and lets go of lines to cover the view.
        .Method<&LoopScrollRect::Rebuild>("Rebuild")
        // Adds and lets go of lines to cover the view.
        .Method<&LoopScrollRect::UpdateBounds>("UpdateBounds")
        // The index of the first entry shown, from 0.
        .Getter<&LoopScrollRect::ItemTypeStart>("ItemTypeStart")
        // One past the index of the last entry shown.
        .Getter<&LoopScrollRect::ItemTypeEnd>("ItemTypeEnd")
        // Where items come from and go back to; nil is an error.
        .Property<[](const LoopScrollRect& list) { return list.prefabSource; },
                  [](LoopScrollRect& list, std::shared_ptr<LoopScrollPrefabSource> source) {
                      if (!source) throw Error("{0} needs a prefab source", list);
                      list.prefabSource = std::move(source);
                  }>("prefabSource")
        // How many entries there are: the lines of a larger count are added as they come into view, and
        // `RefreshCells` or a refill lets go of the items past a smaller one. A negative count is an error there.
        .Field<&LoopScrollRect::totalCount>("totalCount")
        // Called with (item, index) to fill each item taken into use, once it is under the content, and each that
        // `RefreshCells` fills; writing it replaces what it held.
        .Field<&LoopScrollRect::onRefreshItem>("onRefreshItem")
        // Whether the entries follow each other upward, or leftward, from the bottom or right of the content;
        // such a list takes no grid.
        .Field<&LoopScrollRect::reverseDirection>("reverseDirection")
        // As `Content`: the rectangle that holds the live items.
        .Field<&ScrollRect::Content>("content")
        // As `Viewport`: the rectangle through which the items show; nil for its own.
        .Field<&ScrollRect::Viewport>("viewport")
        // As `Horizontal`: whether the content moves across.
        .Field<&ScrollRect::Horizontal>("horizontal")
        // As `Vertical`: whether the content moves up and down.
        .Field<&ScrollRect::Vertical>("vertical")
        // As `Movement`: what happens at the ends of the list.
        .Field<&ScrollRect::Movement>("movementType")
        // As `Elasticity`: roughly the seconds that the content takes to spring back.
        .Field<&ScrollRect::Elasticity>("elasticity")
        // As `Inertia`: whether the content glides on after a drag.
        .Field<&ScrollRect::Inertia>("inertia")
        // As `DecelerationRate`: the share of the gliding speed that is left after a second.
        .Field<&ScrollRect::DecelerationRate>("decelerationRate")
        // As `ScrollSensitivity`: the units that a notch of the wheel moves the content.
        .Field<&ScrollRect::ScrollSensitivity>("scrollSensitivity")
        // As `RubberScale`: how far the content follows a drag past its ends, 0 not at all.
        .Field<&ScrollRect::RubberScale>("rubberScale")
        // As `HorizontalScrollbar`: the bar across; nil for none.
        .Field<&ScrollRect::HorizontalScrollbar>("horizontalScrollbar")
        // As `VerticalScrollbar`: the bar up and down; nil for none.
        .Field<&ScrollRect::VerticalScrollbar>("verticalScrollbar")
        // As `AutoHideScrollbars`: whether a bar is deactivated while the whole list would fit along it.
        .Field<&ScrollRect::AutoHideScrollbars>("autoHideScrollbars")
        // As `HorizontalScrollbarVisibility`: when the bar across shows.
        .Field<&ScrollRect::HorizontalScrollbarVisibility>("horizontalScrollbarVisibility")
        // As `VerticalScrollbarVisibility`: when the bar up and down shows.
        .Field<&ScrollRect::VerticalScrollbarVisibility>("verticalScrollbarVisibility")
        // As `HorizontalScrollbarSpacing`: the units between the viewport and a bar across that expands it.
        .Field<&ScrollRect::HorizontalScrollbarSpacing>("horizontalScrollbarSpacing")
        // As `VerticalScrollbarSpacing`: the units between the viewport and a bar up and down that expands it.
        .Field<&ScrollRect::VerticalScrollbarSpacing>("verticalScrollbarSpacing")
        // As `Velocity`: the speed at which the content glides, in units a second.
        .Field<&ScrollRect::Velocity>("velocity")
        // As `OnValueChanged`: raised with the normalised position after the content moved or changed size.
        .Getter<&ScrollRect::OnValueChanged>("onValueChanged")
        // As `NormalizedPosition`: where the content stands, from (0, 0) at its bottom left to (1, 1) at its top
        // right.
        .Property<&ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition>("normalizedPosition")
        // As `HorizontalNormalizedPosition`: the across part of the normalised position.
        .Property<[](const ScrollRect& view) { return view.NormalizedPosition().x; },
                  [](ScrollRect& view, float normalized) { view.ScrollTo(kAxisX, normalized); }>(
            "horizontalNormalizedPosition")
        // As `VerticalNormalizedPosition`: the upward part of the normalised position.
        .Property<[](const ScrollRect& view) { return view.NormalizedPosition().y; },
                  [](ScrollRect& view, float normalized) { view.ScrollTo(kAxisY, normalized); }>(
            "verticalNormalizedPosition");
    ui.Class<LoopVerticalScrollRect, LoopScrollRect>("LoopVerticalScrollRect");
    ui.Class<LoopHorizontalScrollRect, LoopScrollRect>("LoopHorizontalScrollRect");
}

void BindInfiniteList(const Module& globals) {
    globals
        .Class<InfiniteList, UIComponent>("InfiniteListKit")
        // (count) Lets go of the items and shows that many entries from the start, asking each one's height; a
        // negative count or one above 10,000,000 is an error.
        .Method<&InfiniteList::InitData>("InitData")
        // (count, newCount, direction) The list now has count entries, newCount of which came at that edge; the
        // entries in view stay where they are, and every height is asked again.
        .Method<&InfiniteList::ApplyToData>("ApplyToData")
        // How many entries the list has.
        .Getter<&InfiniteList::Count>("Count")
        // The object copied for the items, whose height is that of an entry given none.
        .Field<&InfiniteList::itemTemplate>("itemTemplate")
        // The units between neighbouring entries; 0 by default.
        .Field<&InfiniteList::spacing>("spacing")
        // How far past an end, in units, a drag must take the content to pull for more; 60 by default.
        .Field<&InfiniteList::pullDistance>("pullDistance")
        // With the index and the item object, as an entry comes into view, to fill the item.
        .Event<&InfiniteList::onFill>("onFill")
        // With an entry's index, once for each entry up to the next `InitData` or `ApplyToData`; gives its height,
        // cut to whole units, and 0 or less for the template's. A height that is no number or beyond 2,147,483,647
        // is an error.
        .Event<&InfiniteList::onHeight>("onHeight")
        // With the end, once a drag that took the content `pullDistance` past it is let go.
        .Event<&InfiniteList::onPull>("onPull");
    globals.Enum<ListDirection>("InfiniteListKit.Direction");
}

void BindDynamicScroll(const Module& globals) {
    globals
        .Class<DynamicScroll>("ScrollKit.DynamicScroll")
        // Follows the data's length, binds the items that came into view and tells each where it stands; its owner
        // calls it each frame.
        .Method<&DynamicScroll::Update>("Update")
        // The items bound now, in the order of their entries.
        .Getter<&DynamicScroll::Items>("Items")
        // The units between neighbouring items; 0 by default.
        .Field<&DynamicScroll::spacing>("spacing");
    globals
        .Class<DynamicScrollItem, UIComponent>("ScrollKit.DynamicScrollItem")
        // (item, index) Binds the item to that entry of the data, as the list does; the index is kept in
        // `CurrentIndex`.
        .Method<&DynamicScrollItem::UpdateScrollObject>("UpdateScrollObject")
        // (position, distanceFromCenter) Tells the item where its centre lies in the viewport and how far that is
        // from the viewport's centre, as the list does each frame.
        .Method<&DynamicScrollItem::SetPositionInViewport>("SetPositionInViewport")
        // The index of the entry it is bound to, from 0; -1 before the first.
        .Getter<&DynamicScrollItem::CurrentIndex>("CurrentIndex")
        // Where its centre lay in the viewport's space at the last update.
        .Getter<&DynamicScrollItem::PositionInViewport>("PositionInViewport")
        // How far its centre lay from the viewport's centre at the last update.
        .Getter<&DynamicScrollItem::DistanceFromCenter>("DistanceFromCenter");
    globals
        .Class<ItemPool>("PoolKit.ItemPool")
        // (itemTemplate, parent) A pool of copies of the template under the parent.
        .Constructor<Handle<SceneObject>, Handle<SceneObject>>()
        // (make) A waiting item, made active, or else a new copy when make allows it; nil without a template or
        // parent.
        .Method<&ItemPool::Get>("Get", Defaults(true))
        // (item) Deactivates the item and keeps it to be taken again; nil and a destroyed item are let be.
        .Method<&ItemPool::Return>("Return")
        // How many returned items wait, once those destroyed are left out.
        .Method<&ItemPool::Parked>("Parked")
        // How many copies it has made so far, destroyed ones included.
        .Getter<&ItemPool::Created>("Created");
}

}  // namespace

void BindLists(Module& globals) {
    BindLoopScrollRect(globals.Open("Engine.UI"));
    BindInfiniteList(globals);
    BindDynamicScroll(globals);
}

}  // namespace gamehost
