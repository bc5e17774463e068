local test, stage = require "Scenario", require "Stage"
local UI, V2, V4 = Engine.UI, Engine.Vector2.New, Engine.Vector4.New
local Add, Rect, Sizing = stage.Add, stage.Rect, Engine.UI.ChildSizing

-- {left, top, width, height} of each active child, from the top left of the layout, after a frame.
local function places(layout)
    test.Frames(1)
    local list = {}
    for i = 0, layout.Transform.ChildCount - 1 do
        local child = layout.Transform:GetChild(i)
        if child.SceneObject.ActiveSelf then
            list[#list + 1] = {child.OffsetMin.x, -child.OffsetMax.y, child.Width, child.Height}
        end
    end
    return list
end

test("a row gives minimum sizes, then preferred ones, then shares the rest", function()
    local row = Add(Rect(stage.New(), "row", 0, 0, 100, 50), UI.RowLayout, {
        Spacing = 10, Padding = V4(5, 2, 5, 8), ChildWidth = Sizing.Preferred, ChildHeight = Sizing.Fill,
    })
    Add(Rect(row, "a", 0, 0, 1, 1), UI.LayoutElement, {MinSize = V2(20, -1), PreferredSize = V2(60, -1)})
    local b = Add(Rect(row, "b", 0, 0, 1, 1), UI.LayoutElement, {PreferredSize = V2(40, -1), FlexibleSize = V2(1, -1)})
    for width, expected in pairs {
        [30] = {{5, 8, 20, 40}, {35, 8, 0, 40}},
        [80] = {{5, 8, 40, 40}, {55, 8, 20, 40}},
        [200] = {{5, 8, 60, 40}, {75, 8, 120, 40}},
    } do
        row.RectTransform.Width = width
        test.Equal(places(row), expected, width)
    end
    row.RectTransform.Width, row.ChildAlignment, row.Reverse, b.FlexibleSize = 200, Engine.Alignment.Right, true, V2(0, 0)
    test.Equal(places(row), {{135, 8, 60, 40}, {85, 8, 40, 40}})
end)

test("a fitted column follows children that come, go, switch and grow, also in a nested grid", function()
    local column = Add(Rect(stage.New(), "column", 0, 0, 100, 0), UI.ColumnLayout,
                       {ChildWidth = Sizing.Fill, ChildHeight = Sizing.Preferred})
    Add(column, UI.SizeFitter, {Vertical = UI.FitMode.Preferred})
    local title = Add(Rect(column, "title", 0, 0, 1, 1), UI.LayoutElement, {PreferredSize = V2(-1, 30)})
    local grid = Add(Rect(column, "grid", 0, 0, 1, 1), UI.GridLayout, {CellSize = V2(45, 20), Spacing = V2(10, 5)})
    local function cell() return Rect(grid, "cell", 0, 0, 1, 1).SceneObject end
    local first, second = cell(), cell()
    for step, row in ipairs {
        {50, function() end},
        {75, cell},
        {50, function() first:SetActive(false) end},
        {75, function() column.RectTransform.Width = 99 end},
        {85, function() title.PreferredSize = V2(-1, 40) end},
        {60, function() Engine.Object.Destroy(second) end},
        {20, function() title.IgnoreLayout = true end},
    } do
        row[2]()
        test.Frames(1)
        test.Equal(column.RectTransform.Height, row[1], step)
    end
end)

test("a grid with fixed columns or rows", function()
    local grid = Add(Rect(stage.New(), "grid", 0, 0, 100, 100), UI.GridLayout,
                     {CellSize = V2(10, 20), Columns = 2, ChildAlignment = Engine.Alignment.Center})
    for _ = 1, 3 do Rect(grid, "cell", 0, 0, 1, 1) end
    test.Equal(places(grid), {{40, 30, 10, 20}, {50, 30, 10, 20}, {40, 50, 10, 20}})
    grid.Columns, grid.Rows = 0, 2
    test.Equal(places(grid), {{40, 30, 10, 20}, {40, 50, 10, 20}, {50, 30, 10, 20}})
end)
