local test = require "Scenario"
local Input, Key, V2 = Engine.Input, Engine.KeyCode, Engine.Vector2.New

-- One text for each frame, until no finger is left.
local function watchTouches()
    local frames = {}
    for _ = 1, 10 do
        test.Frames(1)
        local touches = {}
        for i = 0, Input.TouchCount - 1 do
            local touch = Input.GetTouch(i)
            touches[i + 1] = ("%d %s %d"):format(touch.FingerId, tostring(touch.Phase), touch.Position.x)
        end
        if #touches == 0 then break end
        frames[#frames + 1] = table.concat(touches, ", ")
    end
    return frames
end

test("no phase of a touch is lost, however quickly they follow each other", function()
    Input.InjectPress(V2(1, 0))
    Input.InjectMove(V2(2, 0))
    Input.InjectMove(V2(3, 0))
    Input.InjectRelease(V2(3, 0))
    Input.InjectTap(V2(9, 0))
    test.Equal(watchTouches(), {"0 Began 1", "0 Moved 3", "0 Ended 3", "0 Began 9", "0 Ended 9"})
    test.Raises("finite", Input.InjectTap, V2(0 / 0, 0))
end)

test("the game turns multi-touch on; without it a second finger is ignored", function()
    local function pinch()
        Input.InjectPress(V2(1, 0), 4)
        Input.InjectPress(V2(2, 0), 7)
        Input.InjectRelease(V2(2, 0), 7)
        Input.InjectCancel()
        return watchTouches()
    end
    test.Equal(pinch(), {"4 Began 1, 7 Began 2", "4 Canceled 1, 7 Ended 2"})
    Input.MultiTouchEnabled = false
    test.Equal(pinch(), {"4 Began 1", "4 Canceled 1"})
end)

test("a touch is the mouse button, and keys go down and up once", function()
    local function state()
        test.Frames(1)
        local mouse = {Input.GetMouseButtonDown(0), Input.GetMouseButton(0), Input.GetMouseButtonUp(0)}
        test.Equal({Input.GetKeyDown(Key.W), Input.GetKey(Key.W), Input.GetKeyUp(Key.W)}, mouse)
        return mouse
    end
    Input.InjectPress(V2(5, 6))
    Input.InjectKeyDown(Key.W)
    test.Equal(state(), {true, true, false})
    Input.InjectKeyDown(Key.W)
    test.Equal(state(), {false, true, false})
    Input.InjectCancel()
    test.Equal(state(), {false, false, true})
    test.Equal(Input.MousePosition, V2(5, 6))
end)

test("the GUI pass runs once for each key event, and once more", function()
    local Gui, seen = Engine.GuiPass, {}
    local function note()
        for _, description in ipairs {"^c", "c", "[enter]", "return", "#page up", "`", "left"} do
            if Gui.IsKeyDown(description) then seen[#seen + 1] = description end
        end
        if not Gui.CurrentEvent then seen[#seen + 1] = "none" end
    end
    for _, stroke in ipairs {"^C", "KeypadEnter", "#PageUp", "backquote", "LeftArrow"} do Input.InjectKeyStroke(stroke) end
    Input.InjectText "你好"
    test.Frames(1)
    test.Equal({Input.TypedText, Gui.IsKeyDown "^c"}, {"你好", false})
    Gui.Handlers = Gui.Handlers + note
    test.Frames(1)
    Gui.Handlers = Gui.Handlers - note
    test.Equal(seen, {"^c", "[enter]", "#page up", "`", "left", "none"})
end)

test("the on-screen keyboard shows while its latest opening lasts", function()
    local Keyboard = Engine.OnScreenKeyboard
    local first, second = Keyboard.Open(), Keyboard.Open "a😀"
    first:Close()
    test.Equal({Keyboard.IsVisible, Keyboard.Height, second.Selection.Start}, {true, 500, 3})
    second:Close()
    test.Equal({Keyboard.IsVisible, Keyboard.Height}, {false, 0})
end)
