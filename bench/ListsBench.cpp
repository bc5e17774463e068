/*
 * Measures whether the cost of a scrolling list follows the entries in view rather than all that
 * it holds. `Stage` sets up the script state and canvas once, `MakeView` builds a scroll view, and
 * each kind of list is configured on top of one. `ScrollFrames` then moves the content by a row a
 * frame, through `ContentOf`, while frames are timed or allocations counted. The dynamic list
 * differs: all its items are in view, and its own step is called directly.
 */
#include <map>

#include "Bench.h"
#include "ScriptAllocations.h"
#include "bindings/LuaBinder.h"
#include "engine/ui/Canvas.h"
#include "host/core/LuaManager.h"
#include "host/ui/lists/LoopScroll.h"
#include "host/ui/lists/LoopVerticalScrollRectEx.h"
#include "host/ui/lists/LuaDynamicScrollObject.h"
#include "host/ui/lists/LuaScrollComponent.h"
#include "host/ui/lists/ScrollviewOptimizer.h"
#include "host/ui/lists/UILuaScrollEx.h"
#include "support/Frames.h"

namespace gamehost::bench {
namespace {

// An item of 50 and a space of 10, as the grids are laid out.
constexpr float kRow = 60;

/// A script state whose fills do nothing, and a canvas for the lists.
SceneObject& Stage() {
    static Handle<SceneObject> canvas;
    if (canvas) return *canvas;
    // Set before the manager is added, so that it is there whenever the manager comes to bind.
    LuaManager::BindStep = LuaBinder::Bind;
    SceneObject::New("host")->AddComponent<LuaManager>();
    canvas = SceneObject::New("Canvas");
    canvas->AddComponent<Canvas>();
    return *canvas;
}

lua::Function NoFill() {
    // The manager used below exists only once the stage is set.
    Stage();
    return LuaManager::Instance()->DoString<lua::Function>("return function() end", "bench");
}

/// A scroll view of 300 by 240 with a content anchored at its top, and an item template of 100 by 50.
template <class View>
Handle<View> MakeView(const char* name) {
    const Handle<SceneObject> object = SceneObject::New(name, &Stage());
    RectTransform::Require(*object).SetSizeDelta({300, 240});
    const Handle<SceneObject> content = SceneObject::New("Content", object.Get());
    RectTransform::Require(*content).AnchorTo(Alignment::Top);
    const Handle<SceneObject> item = SceneObject::New("Item", object.Get());
    RectTransform::Require(*item).AnchorTo(Alignment::Top);
    RectTransform::Require(*item).SetSizeDelta({100, 50});
    item->SetActive(false);
    const Handle<View> view = object->AddComponent<View>();
    view->Content = RectTransform::Of(*content);
    // With no inertia and no limits, the content stays where the measures put it and moves only by
    // their steps.
    view->Horizontal = view->Inertia = false;
    view->Movement = MovementType::Unrestricted;
    return view;
}

Handle<LoopScroll> Grid(int count) {
    const Handle<ScrollRect> view = MakeView<ScrollRect>("Grid");
    const Handle<LoopScroll> grid = view->Owner().AddComponent<LoopScroll>();
    grid->ItemWidth = 100;
    grid->ItemHeight = 50;
    grid->ItemSpaceX = grid->ItemSpaceY = 10;
    grid->PerColCount = 3;
    grid->ShowRow = 4;
    grid->TargetObj = view->Owner().FindChild("Item");
    const Handle<UILuaScrollEx> script = view->Owner().AddComponent<UILuaScrollEx>();
    script->SetRefreshCallback(NoFill());
    script->SetDataSize(count);
    return grid;
}

Handle<LoopVerticalScrollRectEx> Looped(int count) {
    const Handle<LoopVerticalScrollRectEx> list = MakeView<LoopVerticalScrollRectEx>("Looped");
    RectTransform::Require(*list->Owner().FindChild("Item")).SetSizeDelta({300, kRow});
    list->prefabSource->itemTemplate = list->Owner().FindChild("Item");
    list->SetRefreshCallback(NoFill());
    list->totalCount = count;
    // Starts half way, at entry 50,000 of 100,000 or 500 of 1,000, so that 50 rows of scrolling
    // reach neither end.
    list->RefillCells(count / 2);
    return list;
}

// Declared but not defined: a list type without a specialisation below fails to link.
template <class List>
RectTransform& ContentOf(const List& list);

template <>
RectTransform& ContentOf(const Handle<LoopScroll>& grid) {
    return *grid->ContentTrans();
}

template <>
RectTransform& ContentOf(const Handle<LoopVerticalScrollRectEx>& list) {
    return *list->Content;
}

template <>
RectTransform& ContentOf(const Handle<ScrollviewOptimizer>& slots) {
    return *slots->itemContainer;
}

/// Scrolls by a row a frame, 50 rows down and then 50 back up, so that every frame brings a row into view.
template <class List>
void ScrollFrames(const List& list, int frames) {
    // Steps are kept for each list, so the swing carries on from call to call, even when a call is
    // for a single frame.
    static std::map<const void*, int> steps;
    int& step = steps[list.Identity()];
    RectTransform& content = ContentOf(list);
    for (int frame = 0; frame < frames; ++frame) {
        // Steps 0 to 49 go by +60, 50 to 99 by -60, and 100 starts over, so the content never
        // strays more than 3,000 units from its start.
        const float by = step++ / 50 % 2 == 0 ? kRow : -kRow;
        content.SetAnchoredPosition(content.AnchoredPosition() + Vector2(0, by));
        test::StepFrames();
    }
}

/// The same rows at either size, far from both ends.
template <class List>
List InTheMiddle(List list) {
    // Row 150 of 334, for 1,000 entries at three a row; the 50 rows of a swing stay well inside.
    ContentOf(list).SetAnchoredPosition({0, 150 * kRow});
    ScrollFrames(list, 2);
    return list;
}

template <int Count>
void GridFrame(benchmark::State& state) {
    // Static, so that repeated calls by the library scroll one grid instead of building it each
    // time.
    static const Handle<LoopScroll> grid = InTheMiddle(Grid(Count));
    for (auto _ : state) ScrollFrames(grid, 1);
}

template <int Count>
void LoopedFrame(benchmark::State& state) {
    static const Handle<LoopVerticalScrollRectEx> list = Looped(Count);
    for (auto _ : state) ScrollFrames(list, 1);
}

template <class List>
double Allocated(const List& list) {
    // Lets the list settle and makes its entry in `steps`, so that neither is counted.
    ScrollFrames(list, 2);
    return ScriptAllocations([&list] { ScrollFrames(list, 100); });
}

double GridAllocations() {
    return Allocated(InTheMiddle(Grid(100'000)));
}

double LoopedAllocations() {
    return Allocated(Looped(100'000));
}

double JumpRefreshes() {
    const Handle<LoopScroll> grid = Grid(100'000);
    int refreshes = 0;
    grid->AddRefreshItemListener([&refreshes](const Handle<SceneObject>&, int) { ++refreshes; });
    test::StepFrames(2);
    // Forgets the refreshes of the first fill; the jump alone is counted.
    refreshes = 0;
    grid->Owner().GetComponent<ScrollRect>()->ScrollTo(kAxisY, 0);
    test::StepFrames(2);
    return refreshes;
}

template <int Cells>
void SlotFrame(benchmark::State& state) {
    static const Handle<ScrollviewOptimizer> slots = [] {
        const Handle<ScrollRect> view = MakeView<ScrollRect>("Slots");
        SceneObject& object = view->Owner();
        const Handle<SceneObject> parked = SceneObject::New("Parked", &object);
        parked->SetActive(false);
        const Handle<ScrollviewOptimizer> grid = object.AddComponent<ScrollviewOptimizer>();
        grid->itemTemplate = grid->slotTemplate = object.FindChild("Item");
        grid->tempContainer = &parked->GetTransform();
        grid->viewportTransform = &view->GetRectTransform();
        grid->itemContainer = view->Content;
        // With the spacing a cell takes 100 by 60: three fill the width of 300 and a row equals
        // `kRow`.
        grid->cellSize = {90, 50};
        grid->spacing = {10, 10};
        grid->contentNum = {3, 0};
        grid->enableRecycle = true;
        grid->updateFunction = NoFill();
        grid->UpdateItemNum(Cells, true);
        return InTheMiddle(grid);
    }();
    for (auto _ : state) ScrollFrames(slots, 1);
}

/// A frame of a dynamic list whose items, of no height, lie so close that `Items` of them are in view.
template <int Items>
void DynamicFrame(benchmark::State& state) {
    static const Handle<LuaScrollComponent> list = [] {
        const Handle<ScrollRect> view = MakeView<ScrollRect>("Dynamic");
        const Handle<SceneObject> item = view->Owner().FindChild("Item");
        RectTransform::Require(*item).SetSizeDelta({100, 0});
        item->AddComponent<LuaDynamicScrollObject>();
        const Handle<LuaScrollComponent> dynamic = view->Owner().AddComponent<LuaScrollComponent>();
        dynamic->scrollRect = view;
        dynamic->itemTemplate = item;
        // Spreads the items over the view's 240: 10,000 lie 0.024 apart, 1,000 lie 0.24.
        dynamic->spacing = 240.0f / Items;
        dynamic->SetUpdateFunction(NoFill());
        dynamic->InitScroll(Items);
        return dynamic;
    }();
    // The list's own step alone, since the frame steps the other list as well.
    for (auto _ : state) list->OnLateFrame();
}

// The limit leaves no room for work that grows with the entries, of which there are a hundred
// times as many.
const Ratio grid("Lists: a grid's frame scrolled by a row, 100,000 entries / 1,000", 1.1, GridFrame<100'000>,
                 GridFrame<1'000>);
const Ratio looped("Lists: a looped list's frame scrolled by a row, 100,000 entries / 1,000", 1.1,
                   LoopedFrame<100'000>, LoopedFrame<1'000>);
const Count gridAllocations("Lists: allocations in 100 scrolled frames of a grid of 100,000", 0, GridAllocations);
const Count loopedAllocations("Lists: allocations in 100 scrolled frames of a looped list of 100,000", 0,
                              LoopedAllocations);
// Far below the 100,000 that a pass through every entry would take.
const Count jump("Lists: items a grid of 100,000 refreshes for a jump from the top to the end", 30, JumpRefreshes);
// Ten times the items may cost about ten times as much; comparing each with every other would cost
// a hundred.
const Ratio dynamic("Lists: a dynamic list's frame with 10,000 items in view / 1,000", 15, DynamicFrame<10'000>,
                    DynamicFrame<1'000>);
const Ratio slots("Lists: a slot grid's frame scrolled by a row, 10,000 cells / 1,000", 1.25, SlotFrame<10'000>,
                  SlotFrame<1'000>);

}  // namespace
}  // namespace gamehost::bench
