local test, stage = require "Scenario", require "Stage"
local UI, V2, Expect, Tap = Engine.UI, Engine.Vector2.New, stage.Expect, stage.Tap

local panel

local function open(name, class)
    panel = PResourceManager.LoadObject("Assets/Panel.prefab", stage.New().Transform).Transform
    test.Frames(2)
    return panel:Find(name):GetComponent(class)
end

local function record(event)
    local values = {}
    event:AddListener(function(value) values[#values + 1] = value == nil or value end)
    return values
end

test("a button shows its state, and makes its wired call only while it takes input", function()
    local button = open("Button", UI.Button)
    local clicks = record(button.OnClick)
    local group = stage.Add(panel, Engine.CanvasGroup, {Interactable = false})
    Tap(50, 50)
    test.Frames(6)
    Expect {{50, 50, "blue"}}
    group.Interactable = true
    stage.Drag(50, 50, 50, 50)
    Expect {{50, 50, "red"}}
    stage.Release()
    test.Equal({clicks, panel:Find("B"):GetComponent(UI.Toggle).IsOn}, {{true}, true})

    -- In the middle of the fade back.
    button.SceneObject:SetActive(false)
    button.SceneObject:SetActive(true)
    Expect {{50, 50, "white"}}
end)

test("one toggle of a group stays on", function()
    local a = open("A", UI.Toggle)
    local changes = record(a.OnValueChanged)
    Tap(250, 50)
    Expect {{250, 50, "green"}}
    Tap(450, 50)
    test.Frames(6)
    Expect {{250, 50, "white"}}
    test.Equal({changes, a.Group.ActiveToggle.Name}, {{false}, "B"})
    a.Group.AllowSwitchOff = true
    Tap(450, 50)
    test.Equal(a.Group.ActiveToggle, nil)
end)

test("a slider jumps to a press, but is held where its handle is gripped", function()
    local slider = open("Slider", UI.Slider)
    Expect {{270, 170, "green"}, {300, 170, "white"}, {330, 170, "blue"}}
    local values = record(slider.OnValueChanged)
    Tap(315, 170)
    Tap(200, 170)
    test.Equal(values, {2.5})
    stage.Drag(210, 170, 290, 900)
    test.Near(slider.Value, 4.5)
    stage.Release()

    slider.WholeNumbers, slider.Direction = true, UI.TrackDirection.RightToLeft
    Tap(175, 170)
    test.Equal(slider.Value, 8)
    Expect {{120, 170, "blue"}, {480, 170, "green"}}
    slider.Value = 0 / 0
    test.Equal(slider.Value, 0)
end)

test("a scroll view glides after a flick, and stops under a finger", function()
    local view = open("List", UI.ScrollRect)
    stage.Drag(100, 350, 150, 600)
    test.Near(view.Content.AnchoredPosition, V2(0, 200))
    stage.Release()
    test.Frames(5)
    Tap(100, 500)
    local stopped = view.Content.AnchoredPosition.y
    assert(stopped > 350 and stopped < 700, stopped)
    test.Frames(5)
    test.Equal(view.Content.AnchoredPosition.y, stopped)
end)

test("at its ends it gives and springs back, or holds", function()
    local view = open("List", UI.ScrollRect)
    stage.Drag(100, 650, 100, 350)
    local pulled = -view.Content.AnchoredPosition.y
    assert(pulled > 50 and pulled < 150, pulled)
    Expect {{100, 690, "blue"}, {100, 310, "red"}, {100, 290, "black"}}
    stage.Release()
    test.Frames(60)
    test.Near(view.VerticalNormalizedPosition, 1)
    test.Equal(view.Velocity.y, 0)

    view.Movement, view.Velocity = UI.MovementType.Clamped, V2(0, 1e5)
    test.Frames(3)
    test.Near(view.Content.AnchoredPosition.y, 1600)
end)

test("its bar follows and leads, and a new content size is reported", function()
    local view = open("List", UI.ScrollRect)
    local bar, reports = view.VerticalScrollbar, record(view.OnValueChanged)
    test.Frames(3)
    test.Equal(reports, {})
    Expect {{210, 630, "white"}, {210, 610, "grey"}}
    stage.Drag(210, 660, 210, 500)
    stage.Release()
    test.Near(view.Content.AnchoredPosition.y, 800, 0.1)

    view.VerticalNormalizedPosition = 1
    test.Frames(1)
    local before = #reports
    view.Content.Height = 300
    test.Frames(2)
    test.Equal({#reports - before, bar.SceneObject.ActiveSelf}, {1, false})
end)

test("a drop-down opens over everything, and closes on a choice or beside it", function()
    local dropdown = open("Plain", UI.Dropdown)
    local values, clicks = record(dropdown.OnValueChanged), record(panel:Find("Button"):GetComponent(UI.Button).OnClick)
    Tap(400, 925)
    Expect {{550, 760, "white"}, {550, 740, "black"}}
    Tap(50, 50)
    test.Equal({dropdown.IsOpen, clicks}, {false, {}})
    Tap(400, 925)
    Tap(400, 775)
    test.Equal({values, dropdown.CaptionText.Text, dropdown.IsOpen}, {{2}, "South", false})

    -- No room below.
    local styled = panel:Find("Styled"):GetComponent(UI.Dropdown)
    Tap(670, 25)
    Expect {{670, 125, "green"}, {670, 135, "black"}}
    Tap(670, 70)
    test.Equal(styled.Value, 1)
    styled:Open()
    styled.SceneObject:SetActive(false)
    Expect {{670, 125, "black"}}
end)
