local test, stage = require "Scenario", require "Stage"
local Add, Box, Expect = stage.Add, stage.Box, stage.Expect

local function window(canvas, color, order)
    local made = Add(Box(canvas, color, 0, 0, 100, 100), UIWindow)
    Add(made, Engine.UI.GraphicRaycaster)
    made:SetSorintOrder(7, order)
    return made
end

test("windows go by their order, and a layer stands that far from its window", function()
    local canvas = stage.New()
    local red, green = window(canvas, "red", 100), window(canvas, "green", 101)
    local layer = Add(Box(red, "blue", 0, 0, 50, 50), UILayer, {layerDiff = 2})
    test.Frames(1)
    Expect {{25, 25, "blue"}, {75, 75, "green"}}
    test.Equal(Engine.EventSystems.EventSystem.RaycastAll(Engine.Vector2.New(25, 25))[0].Target.Name, "blue")
    test.Equal({red.sortingGroup.Enabled, green.sortingGroup.Enabled, red.depth}, {false, true, 7})

    red:SetSorintOrder(0, 98)
    test.Equal(layer:GetComponent(Engine.SortingGroup).SortingOrder, 100)
    Expect {{25, 25, "green"}}
    Engine.Object.DestroyNow(layer.SceneObject)
    test.Equal(red.sortingGroup.Enabled, true)
end)

test("a layer outside any window adds nothing", function()
    local layer = Add(Box(stage.New(), "blue", 0, 0, 50, 50), UILayer)
    test.Frames(1)
    layer:RefreshOrder()
    test.Equal(layer:GetComponent(Engine.Canvas), nil)
end)

test("the notch is asked for on the phone's UI thread", function()
    Add(stage.New(), FitNotch)
    test.WaitUntil(function() return test.Logged("是否是刘海屏:True") == 1 end)
    test.Equal({FitNotch.GetNotchHeight(), FitNotch.isNotchScreen, FitNotch.GetAndroidSDK()}, {88, true, 30})
    test.Equal({test.Logged("获取当前sdk版本:30"), test.Logged("刘海屏高度:88")}, {1, 1})
end)
