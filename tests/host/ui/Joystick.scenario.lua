local test, stage = require "Scenario", require "Stage"
local V2, Input = Engine.Vector2.New, Engine.Input

-- Loads a stick onto a new stage and counts its events; `moves` keeps the values of onMove.
local function open(name, scale)
    local canvas = stage.New()
    if scale then stage.Add(canvas, Engine.UI.CanvasScaler, {Mode = Engine.UI.ScaleMode.Constant, ConstantFactor = scale}) end
    local stick = PResourceManager.LoadObject("Assets/" .. name .. ".prefab", canvas.Transform).Transform
        :Find("Stick"):GetComponent(SkillJoystick)
    local heard = {moves = {}}
    for _, event in ipairs {"onMoveStart", "onMoveSpeed", "onMoveEnd", "onTouchStart", "onTouchUp", "OnDownRight",
                            "OnPressRight", "OnDownLeft"} do
        heard[event] = 0
        stick[event]:AddListener(function() heard[event] = heard[event] + 1 end)
    end
    stick.onMove:AddListener(function(value) heard.moves[#heard.moves + 1] = value end)
    test.Frames(1)
    return stick, heard
end

test("a fixed stick follows the finger within its radius and tells how it moves", function()
    local stick, heard = open("Stick")
    stage.Drag(360, 640, 510, 640)
    test.Frames(2)
    test.Equal(stick.thumb.AnchoredPosition, V2(100, 0))
    stage.Expect {{460, 640, "red"}, {360, 640, "grey"}}
    test.Equal({heard.onMoveStart, heard.onTouchStart, heard.OnDownRight, heard.OnDownLeft}, {1, 1, 1, 0})
    test.Equal({heard.moves[#heard.moves], heard.onMoveSpeed}, {V2(1, 0), #heard.moves})
    assert(heard.OnPressRight >= 3, heard.OnPressRight)

    stage.Release()
    test.Equal({heard.onMoveEnd, heard.onTouchUp, stick.thumb.AnchoredPosition}, {1, 1, V2(0, 0)})
    local moves = #heard.moves
    test.Frames(2)
    test.Equal({#heard.moves, heard.onMoveEnd}, {moves, 1})
end)

test("a thumb that does not return goes on from where it was let go", function()
    local stick = open("Stick")
    stick.IsNoReturnThumb = true
    stage.Drag(360, 640, 410, 640)
    stage.Release()
    test.Equal(stick.thumb.AnchoredPosition, V2(50, 0))
    stage.Drag(360, 640, 390, 640)
    test.Equal(stick.thumb.AnchoredPosition, V2(80, 0))
    stage.Release()
end)

test("a thumb may go to the finger itself, and an axis with inertia falls back after the release", function()
    local stick, heard = open("Stick")
    stick.IsNoOffsetThumb = true
    Input.InjectPress(V2(420, 600))
    test.Frames(2)
    test.Equal(stick.thumb.AnchoredPosition, V2(60, -40))
    stage.Release()

    stick.IsNoOffsetThumb, stick.axisX.isEnableInertia, stick.axisX.gravity = false, true, 10
    stage.Drag(360, 640, 510, 640)
    local ends = heard.onMoveEnd
    stage.Release()
    test.Equal({heard.onMoveEnd, stick.thumb.AnchoredPosition}, {ends, V2(0, 0)})
    assert(stick.axisX.axisValue > 0)
    test.Frames(10)
    test.Equal({heard.onMoveEnd, stick.axisX.axisValue}, {ends + 1, 0})
end)

test("a stick without a width raises nothing", function()
    local stick, heard = open("Stick")
    stick.Transform.SizeDelta = V2(0, 200)
    local pointer = Engine.EventSystems.PointerEventData.New()
    pointer.PressPosition, pointer.Position = V2(360, 640), V2(400, 640)
    stick:OnDrag(pointer)
    test.Frames(3)
    test.Equal({#heard.moves, heard.onMoveStart, heard.onMoveSpeed}, {0, 0, 0})
end)

test("a dynamic stick appears where a touch begins in its area, and hides at the release", function()
    local stick, heard = open("DynamicStick")
    test.Equal(stick.isVisible, false)
    stage.Tap(540, 640)
    test.Equal({stick.isVisible, heard.onTouchUp}, {false, 0})
    stage.Expect {{540, 640, "black"}}

    stage.Drag(180, 640, 240, 640)
    test.Equal({stick.isVisible, stick.Transform.AnchoredPosition, stick.thumb.AnchoredPosition},
               {true, V2(-180, 0), V2(60, 0)})
    stage.Expect {{240, 640, "red"}, {180, 640, "grey"}}
    test.Equal(heard.onTouchStart, 0)
    stage.Release()
    test.Equal({stick.isVisible, heard.onTouchUp, heard.onMoveEnd}, {false, 1, 1})
    stage.Expect {{180, 640, "black"}}

    -- Another graphic under the touch keeps it hidden; the ground of the controls does not.
    stage.Tap(110, 940)
    test.Equal(stick.isVisible, false)
    Input.InjectPress(V2(110, 340))
    test.Frames(2)
    test.Equal({stick.isVisible, stick.Transform.AnchoredPosition}, {true, V2(-250, -300)})
    stage.Release()
end)

test("on a canvas of twice the scale, pixels count half as much", function()
    local stick = open("Stick", 2)
    stage.Drag(360, 640, 480, 640)
    test.Equal(stick.thumb.AnchoredPosition, V2(60, 0))
    stage.Expect {{480, 640, "red"}}
    stage.Release()
end)

test("a dynamic stick appears over a pad only when allowed, and within its own area when it has one", function()
    for _, case in ipairs {
        {"FullScreen", false, 160, 940, false},
        {"FullScreen", true, 160, 940, true},
        {"UserDefined", false, 560, 340, true},
        {"UserDefined", false, 160, 340, false},
    } do
        local stick = open("PadStick")
        local what = ("%s %s %d,%d"):format(case[1], tostring(case[2]), case[3], case[4])
        stick.joystickArea, stick.allowJoystickOverTouchPad = SkillJoystick.JoystickArea[case[1]], case[2]
        local pad = stick.Transform.Parent:Find("Pad"):GetComponent(TouchBase)
        stage.Drag(case[3], case[4], case[3] + 40, case[4])
        test.Equal(stick.isVisible, case[5], what)
        if case[5] then
            test.Equal(stick.Transform.AnchoredPosition, V2(case[3] - 360, case[4] - 640), what)
        end
        -- A pad that the stick leaves alone takes the drag itself.
        test.Equal(pad.isOnDrag, not case[5] and case[4] == 940, what)
        stage.Release()
        Engine.Object.DestroyNow(stick.Transform.Parent.Parent.SceneObject)
    end
end)
