local test, stage = require "Scenario", require "Stage"
local E = Engine

local function load(name, parent)
    return PResourceManager.LoadObject("Assets/Fx/" .. name .. ".prefab", parent and parent.Transform)
end

local function pages()
    local canvas = stage.New()
    local view = load("Pages", canvas).Transform:Find("View")
    return view:GetComponent(PageScrollControl), view:GetComponent(E.UI.ScrollRect).HorizontalScrollbar
end

test("a drag beyond the page threshold snaps to the next page, a shorter one back", function()
    local control, bar = pages()
    test.Frames(1)
    for _, case in ipairs {{250, 50, 1, 0.5}, {100, 160, 1, 0.5}, {100, 260, 0, 0}, {50, 250, 0, 0}} do
        local what = ("drag from %d to %d"):format(case[1], case[2])
        stage.Drag(case[1], 150, case[2], 150)
        stage.Release()
        test.WaitUntil(function() return not control.needMove end, what)
        test.Equal({control.curPage, control.CurPage, bar.Value}, {case[3], case[3], case[4]}, what)
    end
end)

test("a script may press and release the pages with no pointer", function()
    local control, bar = pages()
    test.Frames(1)
    control:OnPointerDown(nil)
    bar.Value = 0.5
    control:OnPointerUp(nil)
    test.WaitUntil(function() return not control.needMove end)
    test.Equal({control.curPage, bar.Value}, {1, 0.5})
end)

test("the page count clamps the page in hand, and one page sits in the middle", function()
    local control, bar = pages()
    control:SetCurPage(2)
    test.WaitUntil(function() return not control.needMove end)
    test.Equal({control.CurPage, bar.Value}, {2, 1})
    control:SetAllPage(2)
    test.Equal({control.curPage, control.targetValue}, {1, 1})
    for _, case in ipairs {{0, 0, 0, true}, {-3, 0, 0, true}, {1, 0, 0.5, false}} do
        control:SetAllPage(case[1])
        test.Equal({control.curPage, control.targetValue, control.needMove}, {case[2], case[3], case[4]}, case[1])
        control.needMove = false
    end
    control:SetAllPage(5)
    bar.Value = 0.6
    test.Equal(control.CurPage, 2)
end)

test("a tap reaches the scripts as down, up and click, and a click on the map is logged by name", function()
    local heard = {}
    function global_pointer_event(object, id, kind, data)
        heard[#heard + 1] = ("%s %s %s %d"):format(object.Name, id, kind, data.Position.x)
    end
    pages()
    stage.Tap(150, 150)
    test.Equal(heard, {"View pages down 150", "View pages up 150", "View pages click 150"})
    stage.Tap(450, 50)
    test.Equal(test.Logged("Map {0} Clicked @ (450, 50)"), 1)
    global_pointer_event = nil
    stage.Tap(150, 150)
    test.Equal(#heard, 3)
    test.Equal(test.Logged("global_pointer_event"), 0)
end)

test("a delay hides its object and all below it, and shows them all again after its time", function()
    local delayed = load("Delayed")
    local deep = delayed.Transform:Find("Inner/Deep").SceneObject
    test.Frames(2)
    test.Equal({delayed.ActiveSelf, deep.ActiveSelf}, {false, false})
    test.Frames(18)
    test.Equal(delayed.ActiveSelf, false)
    test.Frames(8)
    test.Equal({delayed.ActiveSelf, delayed.Transform:Find("Inner").SceneObject.ActiveSelf}, {true, true})
    test.Equal(deep.ActiveSelf, true)
end)

test("a random child is chosen by weight, and one of weight 0 never shows", function()
    local kit = load("Kit")
    local picker = kit:GetComponent(E.Behaviour)
    local shown = {One = 0, None = 0, Three = 0}
    for _ = 1, 60 do
        picker.Enabled = false
        picker.Enabled = true
        for name in pairs(shown) do
            if kit.Transform:Find(name).SceneObject.ActiveSelf then shown[name] = shown[name] + 1 end
        end
    end
    test.Equal(shown.None, 0)
    test.Equal(shown.One + shown.Three, 60)
    assert(shown.One > 3 and shown.Three > shown.One, shown.One .. " " .. shown.Three)
    test.Equal(kit.Transform:Find("Left").SceneObject.ActiveSelf, true)
end)

test("the kit's small parts: hidden on load, turning, sorted, tagged and a trail cleared when hidden", function()
    local kit = load("Kit")
    test.Equal(kit.Transform:Find("Hidden").SceneObject.ActiveSelf, false)
    local sorted = kit.Transform:Find("Sorted"):GetComponent(E.SpriteRenderer)
    test.Equal({sorted.SortingLayerName, sorted.SortingOrder}, {"Front", 5})
    test.Equal(kit.Transform:Find("Tagged"):GetComponent(TemplateGUID).guid, "kit-1")
    local comet = kit.Transform:Find("Comet")
    for x = 1, 5 do
        comet.Position = E.Vector3.New(x, 0, 0)
        test.Frames(1)
    end
    local trail = comet:GetComponent(E.TrailRenderer)
    assert(trail.PositionCount > 2, trail.PositionCount)
    comet.SceneObject:SetActive(false)
    test.Equal(trail.PositionCount, 0)
    kit.Transform:Find("Bare").SceneObject:SetActive(false)
    test.Frames(45)
    test.Near(kit.Transform:Find("Spinner").EulerAngles.z, 90, 0.5)
end)

test("a second object with a taken id destroys itself, and one after the first is gone stays", function()
    local first, second = load("Single"), load("Single")
    test.Frames(1)
    test.Equal({E.Object.IsAlive(first), E.Object.IsAlive(second)}, {true, false})
    E.Object.Destroy(first)
    test.Frames(1)
    local third = load("Single")
    test.Frames(1)
    test.Equal(E.Object.IsAlive(third), true)
end)

test("each region's four bars are in the screenshot, whatever numbers a region holds", function()
    stage.New()
    local regions = load("Regions")
    test.Frames(2)
    test.Pixels {{60, 22, "#F00"}, {60, 68, "#F00"}, {12, 45, "#F00"}, {108, 45, "#F00"}, {60, 45, "#000"},
                 {201, 250, "#0F0"}, {350, 201, "#0F0"}, {350, 299, "#0F0"}}
    regions:GetComponent(E.Behaviour).Enabled = false
    test.Frames(2)
    test.Pixels {{60, 22, "#000"}, {201, 250, "#000"}}
end)
