local test, stage = require "Scenario", require "Stage"
local V2 = Engine.Vector2.New

-- Loads a list and records its fills: `calls` in order, and each item's latest index by its instance id.
local function open(name)
    local list = PResourceManager.LoadObject("Assets/" .. name .. ".prefab", stage.New().Transform)
    local fills = {calls = {}, at = {}}
    local scroll = list:GetComponent(UILuaScrollEx)
    scroll:SetRefreshCallback(function(item, index)
        fills.calls[#fills.calls + 1] = index
        fills.at[item.InstanceId] = index
    end)
    return list, scroll, fills
end

-- The active items under the content, as {index, x, y}, in child order.
local function shown(list, fills)
    local content, rows = list.Transform:Find("Content"), {}
    for i = 0, content.ChildCount - 1 do
        local item = content:GetChild(i)
        if item.SceneObject.ActiveSelf then
            local at = item:GetComponent(Engine.RectTransform).AnchoredPosition
            rows[#rows + 1] = {fills.at[item.SceneObject.InstanceId], at.x, at.y}
        end
    end
    table.sort(rows, function(a, b) return a[1] < b[1] end)
    return rows
end

local function count(list, active)
    local content, found = list.Transform:Find("Content"), 0
    for i = 0, content.ChildCount - 1 do
        if content:GetChild(i).SceneObject.ActiveSelf == active then found = found + 1 end
    end
    return found
end

test("a grid lays out as many entries as it has, from a pool of its own size", function()
    local list, scroll, fills = open("Grid")
    scroll:SetDataSize(10)
    local content = list.Transform:Find("Content")
    test.Equal({content.Rect.width, content.Rect.height}, {325, 235})
    test.Equal({count(list, true), count(list, false)}, {10, 20})
    test.Equal(fills.calls, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9})
    test.Equal(shown(list, fills)[5], {4, -2.5, -60})

    fills.calls = {}
    scroll:SetDataSize(0)
    test.Equal({content.Rect.width, content.Rect.height, count(list, true), fills.calls}, {0, 0, 0, {}})
    test.Raises("cannot show -1 entries", scroll.SetDataSize, scroll, -1)

    -- New items wait for the next layout; removing more than there are removes all.
    scroll:AddItems(3)
    scroll:SetDataSize(40)
    test.Equal(count(list, true), 33)
    scroll:DelItems(100)
    test.Frames(1)
    test.Equal(content.ChildCount, 0)
end)

test("a grid of items no length apart along its scroll is refused", function()
    for _, name in ipairs {"FlatGrid", "FlatRow"} do
        local list, scroll, fills = open(name)
        test.Raises("needs items a length apart, not 0", scroll.SetDataSize, scroll, 100000)
        test.Frames(1)
        test.Equal({fills.calls, list.Transform:Find("Content").ChildCount}, {{}, 0}, name)
    end
end)

test("an item that a shrink hides may lay the grid out again from its own script", function()
    local list, scroll, fills = open("HookedGrid")
    scroll:SetDataSize(10)
    rawset(_G, "hideHook", function() scroll:SetDataSize(1) end)
    fills.calls = {}
    scroll:SetDataSize(4)
    test.Equal({count(list, true), fills.calls[#fills.calls]}, {1, 0})
    test.Equal(list.Transform:Find("Content").Rect.height, 55)
end)

test("a jump to the end of 100,000 entries refills the pool once", function()
    local list, scroll, fills = open("Grid")
    scroll:SetDataSize(100000)
    local before = {}
    for id in pairs(fills.at) do before[#before + 1] = id end
    fills.calls = {}
    list:GetComponent(Engine.UI.ScrollRect).VerticalNormalizedPosition = 0
    test.Frames(2)

    local rows = shown(list, fills)
    test.Equal({#rows, rows[1][1], rows[30][1], #fills.calls <= 30}, {30, 99970, 99999, true})
    for _, row in ipairs(rows) do
        local column, line = row[1] % 3, math.floor(row[1] / 3)
        test.Equal({row[2], row[3]}, {-112.5 + 110 * column, -60 * line}, row[1])
    end
    for _, id in ipairs(before) do assert(fills.at[id] >= 99970) end
    -- The last entry stands alone in its row, at the bottom left of the view.
    stage.Expect {{150, 320, "red"}, {260, 320, "blue"}, {150, 510, "red"}}
end)

test("back at the top after a jump to the end, the grid shows its first entries", function()
    for _, case in ipairs {{"Grid", "VerticalNormalizedPosition", 0, 30, {0, -112.5, 0}},
                           {"Row", "HorizontalNormalizedPosition", 1, 20, {0, 0, 37.5}}} do
        local list, scroll, fills = open(case[1])
        scroll:SetDataSize(100000)
        list:GetComponent(Engine.UI.ScrollRect)[case[2]] = case[3]
        test.Frames(2)
        scroll:ResetPosititon()
        test.Frames(1)
        local rows = shown(list, fills)
        test.Equal({#rows, rows[1], rows[#rows][1]}, {case[4], case[5], case[4] - 1}, case[1])
        test.Equal(list.Transform:Find("Content").AnchoredPosition, V2(0, 0), case[1])
    end
end)

test("with gaps before the first row and column, recycled rows keep their columns", function()
    local list, scroll, fills = open("GapGrid")
    scroll:SetDataSize(60)
    local reset = {}
    for _, row in ipairs(shown(list, fills)) do reset[row[1] % 3] = row[2] end
    list:GetComponent(Engine.UI.ScrollRect).VerticalNormalizedPosition = 0.5
    test.Frames(2)
    local rows = shown(list, fills)
    assert(rows[1][1] > 0)
    for _, row in ipairs(rows) do
        local line = math.floor(row[1] / 3)
        test.Equal({row[2], row[3]}, {reset[row[1] % 3], -(60 * line + 10)}, row[1])
    end
end)

test("a horizontal grid of two rows ends on its last columns", function()
    local list, scroll, fills = open("Row")
    scroll:SetDataSize(1000)
    list:GetComponent(Engine.UI.ScrollRect).HorizontalNormalizedPosition = 1
    test.Frames(2)
    local rows = shown(list, fills)
    test.Equal({#rows, rows[1][1], rows[20][1]}, {20, 980, 999})
    test.Equal({rows[20][2], rows[20][3]}, {60 * 499, 37.5 - 70})
end)

-- Loads a slot grid and records its fills as "row,column,first".
local function openSlots(name)
    local grid = PResourceManager.LoadObject("Assets/" .. name .. ".prefab", stage.New().Transform)
        :GetComponent(ScrollviewOptimizer)
    local fills = {}
    grid.updateFunction = function(row, column, item, first)
        assert(item.Transform.Parent.Parent == grid.itemContainer)
        fills[#fills + 1] = ("%d,%d,%s"):format(row, column, tostring(first))
    end
    return grid, fills
end

-- The cells whose slots hold an item, and how many items there are in all.
local function filled(grid)
    local cells, container = {}, grid.itemContainer
    for i = 0, container.ChildCount - 1 do
        if container:GetChild(i).ChildCount > 0 then cells[#cells + 1] = i end
    end
    return cells, #cells + grid.tempContainer.ChildCount
end

local function window(row, column, columns)
    local cells = {}
    for r = row, row + 3 do
        for c = column, column + 3 do cells[#cells + 1] = r * columns + c end
    end
    table.sort(cells)
    return cells
end

test("a slot grid fills the cells that come into view, and only those", function()
    local grid, fills = openSlots("Slots")
    test.Equal({grid.VisibleNum, grid.tempContainer.ChildCount}, {V2(4, 4), 16})
    test.Equal(grid.tempContainer:GetChild(6).SceneObject.Name, "item(2,1)")

    grid:UpdateItemNum(1000, true)
    test.Equal({#fills, fills[1], fills[16]}, {16, "0,0,true", "3,3,true"})
    test.Frames(2)
    stage.Expect {{145, 555, "red"}, {195, 555, "blue"}}

    local scrolled = #fills
    grid.itemContainer.AnchoredPosition = V2(0, 150)
    test.Frames(1)
    test.Equal({{unpack(fills, scrolled + 1)}, grid.curRow}, {{"4,0,false", "4,1,false", "4,2,false", "4,3,false"}, 1})

    local jumped = #fills
    grid.itemContainer.AnchoredPosition = V2(0, 10000)
    test.Frames(1)
    local cells, items = filled(grid)
    test.Equal({cells, items}, {window(100, 0, 4), 16})
    local last = {}
    for i = jumped + 1, #fills do last[fills[i]] = true end
    for row = 100, 103 do
        for column = 0, 3 do assert(last[("%d,%d,false"):format(row, column)], row .. "," .. column) end
    end
    grid.itemContainer.AnchoredPosition = V2(0, 0)
    test.Frames(1)
    cells, items = filled(grid)
    test.Equal({cells, items}, {window(0, 0, 4), 16})

    grid.itemContainer.AnchoredPosition = V2(0, 1e30)
    test.Frames(1)
    cells, items = filled(grid)
    test.Equal({cells, items}, {{}, 16})
end)

test("a diagonal step fills exactly the new window", function()
    local grid = openSlots("Wide")
    grid:UpdateItemNum(400, true)
    test.Frames(1)
    grid.itemContainer.AnchoredPosition = V2(150, 150)
    test.Frames(1)
    local cells, items = filled(grid)
    test.Equal({cells, items, grid.curCol, grid.curRow}, {window(1, 1, 20), 16, 1, 1})
end)

test("removed cells stay empty, and slots come back in their places", function()
    local grid, fills = openSlots("Slots")
    grid:UpdateItemNum(10, false)
    local order = {}
    for i = 0, 9 do order[i + 1] = grid.itemContainer:GetChild(i).SceneObject.InstanceId end

    grid:RemoveAt(2)
    test.Equal({grid.ItemNum, grid.itemContainer:GetChild(2).ChildCount}, {9, 1})
    local before = #fills
    grid:RemoveAt(2)
    test.Equal({grid.ItemNum, #fills, test.Logged("位置(2)上的slot不存在")}, {9, before, 1})

    grid:UpdateItemNum(10, false)
    grid:Pop()
    grid:Pop()
    grid:Append()
    grid:Append()
    local now = {}
    for i = 0, 9 do now[i + 1] = grid.itemContainer:GetChild(i).SceneObject.InstanceId end
    test.Equal({now[9], now[10]}, {order[9], order[10]})
    test.Raises("cannot hold -1 cells", grid.UpdateItemNum, grid, -1, false)
end)

test("both forms of the looped list fill through one script function", function()
    for _, case in ipairs {{"Looped", LoopVerticalScrollRectEx, 8}, {"LoopedRow", LoopHorizontalScrollRectEx, 8}} do
        local list = PResourceManager.LoadObject("Assets/" .. case[1] .. ".prefab", stage.New().Transform)
            :GetComponent(case[2])
        local calls = {}
        list:SetRefreshCallback(function(item, index)
            assert(item.Transform.Parent == list.content, case[1])
            calls[#calls + 1] = index
        end)
        list:RefillCells()
        test.Equal({#calls, calls[1], calls[#calls]}, {case[3], 0, case[3] - 1}, case[1])
        Engine.Object.DestroyNow(list)
        list = nil
    end
end)

test("a list of many heights calls its script functions, and answers 0 without one", function()
    local feed = PResourceManager.LoadObject("Assets/Feed.prefab", stage.New().Transform):GetComponent(InfiniteListEx)
    local fills, pulls = {}, {}
    feed:SetFillCallback(function(item, index) fills[#fills + 1] = {item.Name, index} end)
    feed:SetPullCallback(function(direction) pulls[#pulls + 1] = direction end)
    feed:InitData(20)
    test.Equal({#fills, fills[1][2], fills[#fills][2]}, {8, 0, 7})
    test.Contains(fills[1][1], "Item")

    feed:SetHeightCallback(function() return 190 end)
    feed:InitData(20)
    test.Equal(fills[#fills][2], 1)
    stage.Drag(250, 650, 250, 250)
    stage.Release()
    test.Equal(pulls, {0})
    test.Raises("knows no direction 4", feed.ApplyToData, feed, 20, 0, 4)
end)

test("a height that is no number of units names the function that gave it", function()
    local feed = PResourceManager.LoadObject("Assets/Feed.prefab", stage.New().Transform):GetComponent(InfiniteListEx)
    for _, case in ipairs {{1e38, "1e+38"}, {-1e38, "-1e+38"}, {0 / 0, "NaN"}} do
        feed:SetHeightCallback(function() return case[1] end)
        test.Raises("the height function of Feed(Clone) (InfiniteListEx) gave " .. case[2] .. " for entry 0",
                    feed.InitData, feed, 3)
    end
    feed:SetHeightCallback(function() return "tall" end)
    test.Raises("the height function of Feed(Clone) (InfiniteListEx) for entry 0 gave a bad result: number expected, "
                .. "got string", feed.InitData, feed, 3)
    feed:SetHeightCallback(function(index) return 40.5 + index end)
    feed:InitData(3)
    test.Equal(feed.SceneObject:GetComponent(InfiniteListKit).Count, 3)
end)

test("a dynamic list follows the length of its records, and its items call with their own ids", function()
    local list = PResourceManager.LoadObject("Assets/Dynamic.prefab", stage.New().Transform)
    local dynamic, content = list:GetComponent(LuaScrollComponent), list.Transform:Find("Content")
    local calls = {}
    dynamic:SetUpdateFunction(function(id, index) calls[#calls + 1] = {id, index} end)
    dynamic:InitScroll(5)
    dynamic:AddItem()
    test.Frames(2)
    test.Equal(calls, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}})
    local last = content:GetChild(5)
    test.Equal({last.SceneObject.Name, last:GetComponent(LuaDynamicScrollObject).objectName}, {"DynamicItem_5", "DynamicItem_"})
    test.Equal(content:GetChild(0):GetComponent(LuaDynamicScrollObject).DistanceFromCenter, V2(0, 175))
    stage.Expect {{250, 675, "red"}, {250, 372, "blue"}, {250, 395, "red"}}

    dynamic:RemoveItem()
    test.Frames(1)
    test.Equal(last.SceneObject.ActiveSelf, false)
end)

-- A dynamic list of five entries, shown, with the count of its items' updates.
local function shownDynamicList()
    local list = PResourceManager.LoadObject("Assets/Dynamic.prefab", stage.New().Transform)
    local dynamic, content = list:GetComponent(LuaScrollComponent), list.Transform:Find("Content")
    local updates = {count = 0}
    dynamic:SetUpdateFunction(function() updates.count = updates.count + 1 end)
    dynamic:InitScroll(5)
    test.Frames(1)
    return list, dynamic, content, updates
end

test("a dynamic list refused for items no length apart keeps the list it showed", function()
    local list, dynamic, content, updates = shownDynamicList()
    list.Transform:Find("Item").SizeDelta = V2(300, 0)
    dynamic.spacing = 0
    test.Raises("needs items a length apart, not 0", dynamic.InitScroll, dynamic, 100000)
    dynamic:AddItem()
    test.Frames(2)
    test.Equal({updates.count, content.ChildCount, content.Rect.height}, {6, 6, 325})
end)

test("a dynamic list whose content is moved to no number binds nothing, and comes back", function()
    local _, _, content, updates = shownDynamicList()
    content.AnchoredPosition = V2(0, 0 / 0)
    test.Frames(1)
    content.AnchoredPosition = V2(0, 0)
    test.Frames(2)
    test.Equal({updates.count > 5, content:GetChild(0).SceneObject.ActiveSelf}, {true, true})
end)
