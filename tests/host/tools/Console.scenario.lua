local test = require "Scenario"
local Input, V2 = Engine.Input, Engine.Vector2.New

-- Typed errors are uncaught script errors, as from any other console.
test.allowUncaught = true
local shown = {}
function prettytostring(value)
    shown[#shown + 1] = value
    return "<" .. tostring(value) .. ">"
end

local console = Engine.Object.Instantiate(Client.Game.Instance.ConsolePrefab)
local window = console.Transform:Find("ConsoleGUI").SceneObject

local function isOpen() return window.ActiveSelf end

-- What is typed while the field takes the keyboard back waits for it; each step shows two frames later.
local function submit(line)
    Input.InjectText(line)
    test.Frames(2)
    Input.InjectKeyStroke "Return"
    test.Frames(2)
end

local function stroke(name)
    Input.InjectKeyStroke(name)
    test.Frames(3)
end

-- Sampled every few pixels, from the top of the screen: each row a text of the pixels' colours.
local function rows(top, bottom)
    local shot, height, seen = Engine.Screen.Capture(), Engine.Screen.Height, {}
    for y = top, bottom - 1, 3 do
        local row = {}
        for x = 0, Engine.Screen.Width - 1, 5 do row[#row + 1] = tostring(shot:GetPixel(x, height - 1 - y)) end
        seen[#seen + 1] = table.concat(row, " ")
    end
    return seen
end

local function differingRows(before, after)
    local count = 0
    for i = 1, #before do count = count + (before[i] ~= after[i] and 1 or 0) end
    return count
end

test("back-quote opens the console over the top 300 pixels and changes nothing below", function()
    test.Frames(2)
    test.Equal(isOpen(), false)
    local height = Engine.Screen.Height
    local topBefore, bottomBefore = rows(0, 300), rows(300, height)
    stroke "backquote"
    test.Equal({isOpen(), test.Logged("back quote")}, {true, 1})
    test.Equal(differingRows(bottomBefore, rows(300, height)), 0)
    test.Equal(differingRows(topBefore, rows(0, 300)) > 50, true, "rows changed at the top")
end)

test("typed lines run in the game's state, and an apostrophe shows a value", function()
    submit "x = 6 * 7"
    test.Equal(x, 42)
    submit "'1+2"
    test.Equal(shown, {3})
end)

test("up walks the history, and enter runs the line again", function()
    submit "runs = (runs or 0) + 1"
    submit "runs = (runs or 0) + 1"
    stroke "UpArrow"
    stroke "Return"
    test.Equal(runs, 3)
end)

test("an error reaches the engine log and the next line still runs", function()
    submit "error('typed mistake')"
    test.Equal(test.Logged("typed mistake"), 1)
    submit "after = true"
    test.Equal(after, true)
end)

test("quit gives commands back, lua takes the console over again", function()
    local rows = {
        {"quit", "y = 1", nil},
        {"lua 1", "y = 2", nil},
        {"lua", "y = 3", 3},
    }
    for _, row in ipairs(rows) do
        submit(row[1])
        submit(row[2])
        test.Equal(y, row[3], row[1])
    end
end)

test("a dot and escape close it, and a tap on the console button opens it", function()
    submit "."
    test.Equal(isOpen(), false, "after a dot")
    Input.InjectTap(V2(25, Engine.Screen.Height - 42))
    test.Frames(3)
    test.Equal(isOpen(), true, "after a tap")
    stroke "Escape"
    test.Equal(isOpen(), false, "after escape")
    stroke "backquote"
    stroke "backquote"
    test.Equal(isOpen(), false, "after back-quote twice")
end)

test("a line typed in the frame after the console opens runs", function()
    Input.InjectKeyStroke "backquote"
    test.Frames(1)
    test.Equal(isOpen(), true)
    submit "early = 'typed at once'"
    test.Equal(early, "typed at once")
    stroke "Escape"
end)

test("of a second console, as a tool scene brings, only the first opens until it is gone", function()
    local second = Engine.Object.Instantiate(Client.Game.Instance.ConsolePrefab)
    local secondWindow = second.Transform:Find("ConsoleGUI").SceneObject
    stroke "backquote"
    test.Equal({isOpen(), secondWindow.ActiveSelf}, {true, false})
    submit "typed = 'once'"
    test.Equal(typed, "once")
    Engine.Object.Destroy(console)
    test.Frames(1)
    stroke "backquote"
    test.Equal(secondWindow.ActiveSelf, true)
end)
