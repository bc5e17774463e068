local test, stage = require "Scenario", require "Stage"
local UI = Engine.UI

-- Loads a list and records its fills: `calls` in order, and the items that it ever filled.
local function open(name, class)
    local list = PResourceManager.LoadObject("Assets/" .. name .. ".prefab", stage.New().Transform):GetComponent(class)
    local fills = {calls = {}, items = {}, count = 0}
    list.onRefreshItem = function(item, index)
        fills.calls[#fills.calls + 1] = index
        if not fills.items[item.InstanceId] then fills.count = fills.count + 1 end
        fills.items[item.InstanceId] = true
    end
    return list, fills
end

local function active(content)
    local found = 0
    for i = 0, content.ChildCount - 1 do
        if content:GetChild(i).SceneObject.ActiveSelf then found = found + 1 end
    end
    return found
end

local function range(from, to)
    local values = {}
    for value = from, to do values[#values + 1] = value end
    return values
end

-- Six long drags from the height `from` to `to` carry the list past entry 25 with few items made.
local function dragFar(list, fills, from, to)
    for _ = 1, 6 do
        stage.Drag(250, from, 250, to)
        stage.Release()
    end
    assert(list.ItemTypeStart >= 25, list.ItemTypeStart)
    assert(fills.count <= 20, fills.count)
end

test("a looped list fills the view from the start, again in child order, and up to its count", function()
    local list, fills = open("Column", UI.LoopVerticalScrollRect)
    list:RefillCells()
    test.Equal({fills.calls, list.ItemTypeStart, list.ItemTypeEnd}, {range(0, 7), 0, 8})
    stage.Expect {{250, 675, "red"}, {250, 655, "blue"}, {250, 625, "red"}}

    fills.calls = {}
    list:RefreshCells()
    test.Equal({fills.calls, active(list.content)}, {range(0, 7), 8})

    fills.calls = {}
    list.totalCount = 3
    list:RefreshCells()
    test.Equal({fills.calls, list.ItemTypeEnd, active(list.content)}, {{0, 1, 2}, 3, 3})
    test.Equal(list.Transform:Find("Pool").ChildCount, 3)
end)

test("from the end it shows the last entry at the bottom, and a long drag makes few objects", function()
    local list, fills = open("Column", UI.LoopVerticalScrollRect)
    list.totalCount = 100000
    list:RefillCellsFromEnd()
    test.Equal({list.ItemTypeEnd, fills.calls[1], fills.calls[#fills.calls]}, {100000, 99999, 99992})
    test.Frames(2)
    stage.Expect {{250, 325, "red"}, {250, 305, "blue"}, {250, 365, "red"}}

    list:RefillCells(0)
    dragFar(list, fills, 350, 650)

    -- Far past the live lines, the list still comes back in a frame.
    list.content.AnchoredPosition = Engine.Vector2.New(0, 1e30)
    test.Frames(1)
    list:RefillCellsFromEnd()
    test.Equal(list.ItemTypeEnd, 100000)
    test.Raises("cannot show -1 entries", function()
        list.totalCount = -1
        list:RefillCells()
    end)
end)

test("a looped list glides to an entry, grows by a line, and lets go of everything", function()
    local list = open("Column", UI.LoopVerticalScrollRect)
    list:RefillCells()
    list:ScrollToCell(20, 2000)
    test.Frames(40)
    test.Equal({list.ItemTypeStart, list.content.AnchoredPosition.y}, {20, 0})
    test.Raises("cannot glide at 0 units a second", list.ScrollToCell, list, 5, 0)

    local before = list.ItemTypeEnd
    test.Equal({list:NewItemAtEnd(), list.ItemTypeEnd}, {50, before + 1})
    list:SetPoolPos(Engine.Vector3.New(5, 0, 0))
    list:ClearCells()
    test.Equal({list.ItemTypeEnd, list.totalCount, active(list.content)}, {0, 0, 0})
    test.Equal(list.Transform:Find("Pool").LocalPosition.x, 5)
    list:ClearPool()
    test.Frames(1)
    test.Equal(list.Transform:Find("Pool").ChildCount, 0)
end)

test("a horizontal list puts its grid's rows in each column, and ends on the last", function()
    local list, fills = open("Shelf", UI.LoopHorizontalScrollRect)
    list:RefillCells(5)
    test.Equal({list.ItemTypeStart, fills.calls[1]}, {4, 4})
    list:RefillCellsFromEnd()
    test.Equal({list.ItemTypeStart, list.ItemTypeEnd, active(list.content)}, {992, 1000, 8})
    test.Frames(2)
    stage.Expect {{375, 460, "red"}, {375, 350, "red"}, {325, 460, "blue"}}
end)

test("the fill callback is a variable: set whole, or chained with + and -", function()
    local list = open("Column", UI.LoopVerticalScrollRect)
    local heard = {}
    local function hear(name) return function(_, index) heard[#heard + 1] = name .. index end end
    local a, b = hear "a", UI.LoopScrollRect.RefreshItem_Action(hear "b")
    for _, case in ipairs {
        {function() list.onRefreshItem = a end, {"a0"}},
        {function() list.onRefreshItem = b end, {"b0"}},
        {function() list.onRefreshItem = list.onRefreshItem + a end, {"b0", "a0"}},
        {function() list.onRefreshItem = list.onRefreshItem - b end, {"a0"}},
        {function() list.onRefreshItem = nil end, {}},
    } do
        case[1]()
        heard = {}
        list.totalCount = 1
        list:RefillCells()
        test.Equal(heard, case[2], #case[2])
    end
end)

test("a fill may destroy its item or change the count", function()
    local list = open("Column", UI.LoopVerticalScrollRect)
    list.onRefreshItem = list.onRefreshItem + UI.LoopScrollRect.RefreshItem_Action(function(item, index)
        if index == 2 then Engine.Object.Destroy(item) end
        if index == 5 then list.totalCount = 6 end
    end)
    list:RefillCells()
    test.Equal({list.ItemTypeEnd}, {6})
    test.Frames(2)
    stage.Expect {{250, 575, "blue"}, {250, 625, "red"}, {250, 425, "red"}, {250, 375, "blue"}}
end)

test("an error of a fill names the list", function()
    local list = open("Column", UI.LoopVerticalScrollRect)
    list.onRefreshItem = list.onRefreshItem + function() error "no entry" end
    test.Raises(('in the fill function of the list "%s": Boot.lua:'):format(list.SceneObject.Name), list.RefillCells, list)
    Engine.Object.Destroy(list.SceneObject)
end)

test("a list of many heights asks each once, fills what comes into view, and pulls at its ends", function()
    local list = PResourceManager.LoadObject("Assets/Feed.prefab", stage.New().Transform):GetComponent(InfiniteListKit)
    local function height(index) return 50 + index % 3 * 25 end
    local asked, fills, pulls = 0, {}, {}
    list.onHeight = list.onHeight + InfiniteListKit.HeightItem(function(index)
        asked = asked + 1
        return height(index)
    end)
    list.onFill = list.onFill + function(index, item)
        assert(item.ActiveSelf)
        fills[#fills + 1] = index
    end
    list.onPull = list.onPull + function(direction) pulls[#pulls + 1] = direction end
    list:InitData(100)
    test.Equal({asked, fills}, {100, {0, 1, 2, 3, 4}})

    local content = list.SceneObject:GetComponent(UI.ScrollRect).content or list.Transform:Find("Content")
    content.AnchoredPosition = Engine.Vector2.New(0, 100)
    test.Frames(2)
    test.Equal({asked, fills[#fills]}, {100, 5})
    stage.Expect {{250, 680, "red"}, {250, 660, "blue"}}

    content.AnchoredPosition = Engine.Vector2.New(0, 0)
    test.Frames(1)
    stage.Drag(250, 650, 250, 250)
    stage.Release()
    test.Equal(pulls, {InfiniteListKit.Direction.Top})

    -- Ten more above: the entries in view keep their places.
    content.AnchoredPosition = Engine.Vector2.New(0, 100)
    test.Frames(2)
    list:ApplyToData(110, 10, InfiniteListKit.Direction.Top)
    local begin = 0
    for index = 0, 10 do begin = begin + height(index) + 10 end
    test.Equal({asked, list.Count, content.AnchoredPosition.y}, {210, 110, begin + 40})
end)

test("a height may start the list over", function()
    local list = PResourceManager.LoadObject("Assets/Feed.prefab", stage.New().Transform):GetComponent(InfiniteListKit)
    list.onHeight = list.onHeight + InfiniteListKit.HeightItem(function(index)
        if index == 1 then list:InitData(0) end
        return 50
    end)
    list:InitData(3)
    test.Frames(1)
    test.Equal(list.Count, 3)
end)

test("a height beyond reach names the callback that gave it", function()
    local list = PResourceManager.LoadObject("Assets/Feed.prefab", stage.New().Transform):GetComponent(InfiniteListKit)
    list.onHeight = list.onHeight + InfiniteListKit.HeightItem(function() return 1e38 end)
    test.Raises("was given the height 1e+38 for entry 0 by onHeight", list.InitData, list, 3)
    local other = PResourceManager.LoadObject("Assets/Feed.prefab", stage.New().Transform):GetComponent(InfiniteListKit)
    other.onHeight = other.onHeight + InfiniteListKit.HeightItem(function() return "tall" end)
    test.Raises("InfiniteListKit.HeightItem gave a bad result: number expected, got string", other.InitData, other, 3)
end)

test("a reversed list rises from the bottom, and a drag down brings its later entries", function()
    local list, fills = open("Rising", UI.LoopVerticalScrollRect)
    list:RefillCells()
    test.Equal({fills.calls, list.ItemTypeEnd}, {range(0, 7), 8})
    test.Frames(2)
    stage.Expect {{250, 325, "red"}, {250, 305, "blue"}, {250, 375, "red"}}
    dragFar(list, fills, 650, 350)

    list:RefillCellsFromEnd()
    test.Frames(2)
    test.Equal({list.ItemTypeEnd, list.verticalNormalizedPosition}, {100, 1})
    local shelf = open("Shelf", UI.LoopHorizontalScrollRect)
    shelf.reverseDirection = true
    test.Raises("cannot lay a grid out in reverse", shelf.RefillCells, shelf)
end)

test("a drag past the start stretches by the rubber scale", function()
    local pulled = {}
    for _, scale in ipairs {1, 0.5, 0} do
        local list = open("Column", UI.LoopVerticalScrollRect)
        list.rubberScale = scale
        list:RefillCells()
        stage.Drag(250, 650, 250, 350)
        pulled[scale] = list.content.AnchoredPosition.y
        stage.Release()
        Engine.Object.DestroyNow(list.SceneObject)
    end
    assert(pulled[1] < -50, pulled[1])
    test.Near(pulled[0.5], pulled[1] / 2, 0.01)
    test.Equal(pulled[0], 0)
end)

test("bars that expand the viewport show only while needed, and take their room with their spacing", function()
    local list = open("Framed", UI.LoopVerticalScrollRect)
    local view, bar, under = list.viewport, list.verticalScrollbar, list.horizontalScrollbar
    for _, case in ipairs {
        {UI.ScrollbarVisibility.Permanent, 3, true, 300},
        {UI.ScrollbarVisibility.AutoHideAndExpandViewport, 100, true, 275},
        {UI.ScrollbarVisibility.AutoHideAndExpandViewport, 3, false, 300},
        {UI.ScrollbarVisibility.AutoHide, 3, false, 300},
    } do
        list.verticalScrollbarVisibility, list.totalCount = case[1], case[2]
        list:RefillCells()
        test.Frames(2)
        test.Equal({bar.SceneObject.ActiveSelf, under.SceneObject.ActiveSelf, view.Rect.width, view.Rect.height},
                   {case[3], false, case[4], 400}, tostring(case[1]) .. " " .. case[2])
    end
    list.verticalScrollbarVisibility, list.totalCount = UI.ScrollbarVisibility.AutoHideAndExpandViewport, 100
    list:RefillCells()
    test.Frames(2)
    -- The bar's handle at the top of the right edge, five units clear of the viewport, 0.08 of its height for
    -- the 100 entries.
    stage.Expect {{390, 690, "white"}, {390, 500, "grey"}, {377, 675, "blue"}, {360, 675, "red"}}
end)

test("the bar of a looped list stands for every entry, and moving it shows the entries it reaches", function()
    local list = open("Framed", UI.LoopVerticalScrollRect)
    list.verticalScrollbarVisibility = UI.ScrollbarVisibility.Permanent
    local bar = list.verticalScrollbar
    list:RefillCells()
    test.Frames(2)
    -- 100 entries of 50 behind a view of 400.
    test.Near(bar.Size, 0.08, 1e-3)
    test.Near(bar.Value, 1, 1e-3)
    list:RefillCells(46)
    test.Frames(2)
    test.Near(bar.Value, 0.5, 1e-3)

    for _, case in ipairs {{0, 92, 100}, {0.5, 46, 54}, {0.49, 46, 55}, {1, 0, 8}} do
        bar.Value = case[1]
        test.Frames(2)
        test.Equal({list.ItemTypeStart, list.ItemTypeEnd}, {case[2], case[3]}, case[1])
        test.Near(bar.Value, case[1], 1e-3)
    end
end)
