local test, stage = require "Scenario", require "Stage"
local V2, Input, Key = Engine.Vector2.New, Engine.Input, Engine.KeyCode

local function open(name)
    local controls = PResourceManager.LoadObject("Assets/Controls.prefab", stage.New().Transform).Transform
    test.Frames(1)
    return controls:Find(name)
end

local function count(component, events)
    local heard = {}
    for _, event in ipairs(events) do
        heard[event] = 0
        component[event]:AddListener(function() heard[event] = heard[event] + 1 end)
    end
    return heard
end

test("a button tells when it goes down, while it is held, and when it goes up", function()
    local button = open("Button"):GetComponent(TouchButton)
    local heard = count(button, {"onDown", "onPressed", "onUp"})
    Input.InjectPress(V2(160, 640))
    test.Frames(4)
    test.Equal({heard.onDown, button.IsPressed, heard.onUp}, {1, true, 0})
    assert(heard.onPressed >= 3, heard.onPressed)
    stage.Release()
    test.Equal({heard.onUp, button.IsPressed}, {1, false})
end)

test("a plain stick moves its thumb and tells it, along the axes that are on", function()
    local stick = open("Stick"):GetComponent(TouchJoystick)
    local heard = count(stick, {"onMoveStart", "onMoveEnd", "onTouchStart", "onTouchUp"})
    local moves = {}
    stick.onMove:AddListener(function(value) moves[#moves + 1] = value end)
    stage.Drag(460, 640, 600, 700)
    test.Equal({stick.thumbPosition, moves[#moves], stick.axisY.name}, {V2(100, 0), V2(1, 0), "Vertical"})
    stage.Expect {{560, 640, "red"}}
    stage.Release()
    test.Frames(1)
    test.Equal(heard, {onMoveStart = 1, onMoveEnd = 1, onTouchStart = 1, onTouchUp = 1})
    test.Equal(stick.thumb.AnchoredPosition, V2(0, 0))
end)

test("a pad turns each frame's movement of the finger into its axes", function()
    local pad = open("Pad"):GetComponent(TouchBase)
    stage.Drag(360, 940, 370, 940)
    Input.InjectMove(V2(375, 920))
    test.Frames(1)
    test.Near(pad.axisX.axisValue, 0.5)
    test.Equal({pad.axisY.axisValue, pad.isOnDrag}, {-1, true})
    test.Frames(1)
    test.Equal(pad.axisX.axisValue, 0)
    stage.Release()
    test.Equal(pad.isOnDrag, false)
end)

test("an axis follows its input, falls back by its gravity, and takes its keys while nothing drags", function()
    local axis, step = TouchBase.Axis.New(), Engine.Time.Delta
    axis.speed = 10
    axis:UpdateAxis(0.5, true)
    test.Near(axis.axisSpeedValue, 0.5 * 10 * step)
    axis:UpdateAxis(0.5, false)
    test.Equal(axis.axisValue, 0)

    axis.isEnableInertia, axis.gravity = true, 2
    axis:UpdateAxis(1, true)
    axis:UpdateAxis(1, false)
    axis:ApplyGravity()
    test.Near(axis.axisValue, 1 - 2 * step)

    axis.isEnableInertia, axis.positivekey, axis.invertedAxis = false, Key.RightArrow, true
    Input.InjectKeyDown(Key.RightArrow)
    test.Frames(1)
    axis:UpdateAxis(0, false)
    test.Equal(axis.axisValue, -1)
    axis:UpdateAxis(0, false, false)
    test.Equal(axis.axisValue, 0)
    Input.InjectCancel()

    local target = Engine.SceneObject.New("Target").Transform
    axis.invertedAxis, axis.directTransform, axis.actionType = false, target, TouchBase.Axis.DirectAction.Translate
    axis:UpdateAxis(1, true)
    axis:DoDirectAction()
    test.Near(target.Position.x, 10 * step)
end)
