local test, stage = require "Scenario", require "Stage"
local UI, Events, Input, V2 = Engine.UI, Engine.EventSystems, Engine.Input, Engine.Vector2.New
local Add, Box = stage.Add, stage.Box

local heard = {}

local function listen(target, ...)
    local trigger = Add(target, Events.EventTrigger)
    for _, kind in ipairs {...} do
        trigger:On(Events.EventType[kind]):AddListener(function()
            local entry = target.Name .. " " .. kind
            if heard[#heard] ~= entry then heard[#heard + 1] = entry end
        end)
    end
    return trigger
end

local function expect(...)
    local seen = heard
    heard = {}
    test.Equal(seen, {...})
end

test("a tap goes to the nearest handler above the topmost graphic", function()
    local canvas = stage.New()
    listen(Box(canvas, "blue", 0, 0, 100, 100), "PointerClick")
    local red = Box(canvas, "red", 0, 0, 100, 100)
    Box(red, "white", 0, 0, 50, 50)
    local trigger = listen(red, "PointerEnter", "PointerDown", "PointerUp", "PointerClick", "PointerExit")
    local count
    trigger:On(Events.EventType.PointerClick):AddListener(function(pointer) count = pointer.ClickCount end)
    stage.Tap(20, 20)
    expect("red PointerEnter", "red PointerDown", "red PointerUp", "red PointerClick", "red PointerExit")
    stage.Tap(20, 20)
    test.Equal(count, 2)

    heard = {}
    stage.Drag(20, 20, 300, 300)
    stage.Release()
    expect("red PointerEnter", "red PointerDown", "red PointerExit", "red PointerUp")
    Add(red, Engine.CanvasGroup, {BlocksRaycasts = false})
    stage.Tap(20, 20)
    expect("blue PointerClick")
end)

test("a drag begins past the threshold, takes the press away and ends with a drop", function()
    local canvas = stage.New()
    local list = Box(canvas, "blue", 0, 0, 100, 100)
    listen(list, "BeginDrag", "Drag", "EndDrag")
    listen(Box(list, "red", 0, 0, 100, 100), "PointerUp", "PointerClick")
    listen(Box(canvas, "green", 200, 0, 100, 100), "Drop")
    stage.Drag(20, 20, 25, 25)
    stage.Release()
    expect("red PointerUp", "red PointerClick")
    stage.Drag(20, 20, 250, 20)
    stage.Release()
    expect("red PointerUp", "blue BeginDrag", "blue Drag", "green Drop", "blue EndDrag")
    stage.Drag(20, 20, 250, 20)
    Input.InjectCancel()
    test.Frames(2)
    expect("red PointerUp", "blue BeginDrag", "blue Drag", "blue EndDrag")
end)

test("two fingers are followed apart, and the mouse hovers", function()
    local canvas = stage.New()
    listen(Box(canvas, "red", 0, 0, 100, 100), "PointerClick", "Select", "Deselect")
    listen(Box(canvas, "green", 200, 0, 100, 100), "PointerClick")
    listen(Box(canvas, "blue", 400, 0, 100, 100), "PointerEnter", "Scroll")
    Input.InjectPress(V2(20, 20), 0)
    Input.InjectPress(V2(220, 20), 1)
    Input.InjectRelease(V2(20, 20), 0)
    Input.InjectRelease(V2(220, 20), 1)
    test.Frames(4)
    expect("red Select", "red Deselect", "red PointerClick", "green PointerClick")
    Input.InjectMove(V2(420, 20))
    Input.InjectScroll(V2(0, 1))
    test.Frames(2)
    expect("blue PointerEnter", "blue Scroll")
    test.Equal(Events.EventSystem.IsPointerOverUI(), true)
end)

test("a listener may destroy its canvas or raise", function()
    test.allowUncaught = true
    local red = Box(stage.New(), "red", 0, 0, 100, 100)
    listen(red, "PointerDown"):On(Events.EventType.PointerDown):AddListener(function() error("in the press") end)
    Add(red, UI.Button).OnClick:AddListener(function() Engine.Object.DestroyNow(stage.object) end)
    stage.Tap(20, 20)
    test.Equal({test.Logged("in the press"), Engine.Object.IsAlive(red)}, {1, false})
    test.Equal(Events.EventSystem.Selected, nil)
end)
