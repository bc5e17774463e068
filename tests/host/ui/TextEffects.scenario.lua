local test, stage = require "Scenario", require "Stage"
local UI, V2, Input = Engine.UI, Engine.Vector2.New, Engine.Input
local Add, Rect = stage.Add, stage.Rect

local function load(parent)
    return PResourceManager.LoadObject("Assets/TextEffects.prefab", (parent or stage.New()).Transform).Transform
end

local function label(parent, text, x, y, width, height, members)
    local shown = Add(Rect(parent, "Label", x, y, width, height), UI.Text, members)
    shown.Text = text
    return shown
end

-- A row of the screen as '#' for lit pixels and '.' for dark ones, from x to toX.
local function row(screen, y, x, toX)
    local marks = {}
    for at = x, toX do
        local color = screen:GetPixel(at, y)
        marks[#marks + 1] = color.r + color.g + color.b > 1.5 and "#" or "."
    end
    return table.concat(marks)
end

-- The first and last lit x in the rows between y and toY; nil when none is lit.
local function litSpan(screen, y, toY, x, toX)
    local first, last
    for at = y, toY do
        local marks = row(screen, at, x, toX)
        local from, to = marks:find("#"), marks:match(".*()#")
        if from then first, last = math.min(first or from, from) , math.max(last or to, to) end
    end
    return first and first + x - 1, last and last + x - 1
end

local longText = "A text a good deal longer than its rectangle"

test("a long label waits, moves 1.6 units a frame, stops at its end, loops and stays inside its rectangle", function()
    local canvas = stage.New()
    local shown = label(canvas, longText, 100, 600, 200, 40, {FontSize = 24})
    local scroll = Add(shown, TextScroll)
    test.Frames(1)
    test.Equal({scroll.offsetMin, scroll.offsetMax > 100, shown.HorizontalOverflow, scroll.rectMaskSelf.Enabled},
               {10, true, Engine.HorizontalWrapMode.Overflow, true})

    local seen, outside, inside = {}, 0, 0
    for frame = 1, 420 do
        test.Frames(1)
        seen[frame] = scroll.offsetValue
        if frame % 60 == 0 then
            local screen = Engine.Screen.Capture()
            local first, last = litSpan(screen, 605, 635, 0, 719)
            if first then inside = inside + 1 end
            if first and (first < 100 or last > 299) then outside = outside + 1 end
        end
    end
    test.Equal({outside, inside > 4}, {0, true})
    test.Equal({seen[45], seen[49]}, {10, 10})
    test.Near(seen[70] - seen[71], 1.6, 1e-3)
    test.Near(seen[150] - seen[151], 1.6, 1e-3)
    local lowest, loopsAt = math.huge, nil
    for frame, value in ipairs(seen) do
        lowest = math.min(lowest, value)
        if frame > 100 and value == 10 and not loopsAt then loopsAt = frame end
    end
    test.Near(lowest, -scroll.offsetMax, 1e-4)
    test.Equal(loopsAt ~= nil, true, "a loop")

    scroll.Enabled = false
    test.Equal({shown.HorizontalOverflow, scroll.rectMaskSelf.Enabled}, {Engine.HorizontalWrapMode.Wrap, false})
end)

test("the scroll's offsets follow the anchor and its reversal, and a text that fits stays put", function()
    local canvas = stage.New()
    local left = Add(label(canvas, longText, 100, 600, 200, 40, {FontSize = 24}), TextScroll)
    test.Frames(1)
    local overflow = left.offsetMax - 10
    local A = Engine.Alignment
    for _, case in ipairs {
        {A.Left, false, 10, overflow + 10}, {A.Center, false, overflow / 2 + 10, overflow / 2 + 10},
        {A.Right, false, overflow + 10, 10}, {A.Left, true, overflow + 10, 10},
    } do
        local scroll = Add(label(canvas, longText, 100, 400, 200, 40, {FontSize = 24, Alignment = case[1]}), TextScroll)
        scroll.isReverse = case[2]
        test.Near(scroll.offsetMin, case[3], 1e-3, tostring(case[1]))
        test.Near(scroll.offsetMax, case[4], 1e-3, tostring(case[1]))
        Engine.Object.DestroyNow(scroll.SceneObject)
    end

    -- Upright, the text wraps and overflows downwards instead.
    local upright = label(canvas, longText, 100, 400, 200, 40, {FontSize = 24})
    local vertical = Add(upright, TextScroll)
    vertical.mode = TextScrollMode.Vertical
    test.Equal({vertical.offsetMin, vertical.offsetMax > 10, upright.HorizontalOverflow, upright.VerticalOverflow},
               {10, true, Engine.HorizontalWrapMode.Wrap, Engine.VerticalWrapMode.Overflow})

    local fits = Add(label(canvas, "Hi", 100, 200, 200, 40, {FontSize = 24}), TextScroll)
    test.Frames(80)
    test.Equal({fits.offsetMin, fits.offsetMax, fits.offsetValue}, {0, 0, 0})
end)

test("a spacing of 20 moves the outer glyphs of a centred label by -20 and +20", function()
    local canvas = stage.New()
    local shown = label(canvas, "abc", 100, 500, 400, 80, {FontSize = 40, Alignment = Engine.Alignment.Center})
    local before = {litSpan(Engine.Screen.Capture(), 510, 570, 100, 499)}
    Add(shown, PLOV.UI.PLOV_TextSpacing, {Spacing = 20})
    test.Equal({litSpan(Engine.Screen.Capture(), 510, 570, 100, 499)}, {before[1] - 20, before[2] + 20})
end)

test("a gradient is red on top and blue below, and leaves an empty label alone", function()
    local effects = load()
    local screen = Engine.Screen.Capture()
    local top, bottom = screen:GetPixel(200, 175), screen:GetPixel(200, 122)
    test.Equal({top.r > 0.7, top.b < 0.3, bottom.b > 0.7, bottom.r < 0.3}, {true, true, true, true})
    test.Equal(effects:Find("EmptyGradient"):GetComponent(UI.Text).Text, "")
end)

-- The shift, from 0 to 20 pixels to the left, by which the row at y moved from `before` to now.
local function shiftSince(before, y)
    local now, found = row(Engine.Screen.Capture(), y, 130, 270), nil
    for shift = 0, 20 do
        if now:sub(1, #now - 20) == before:sub(1 + shift, #now - 20 + shift) then
            test.Equal(found, nil, "a second matching shift")
            found = shift
        end
    end
    return found
end

test("a loop text from a template scrolls 10 units in 0.5 s after its delay, also on a canvas twice as large", function()
    local canvas = stage.New()
    load(canvas)
    test.Frames(2)
    local waiting = row(Engine.Screen.Capture(), 310, 130, 290)
    test.Frames(5)
    test.Equal(shiftSince(waiting, 310), 0)
    test.Frames(10)
    local moving = row(Engine.Screen.Capture(), 310, 130, 290)
    test.Frames(25)
    test.Equal(shiftSince(moving, 310), 10)

    -- Glyphs and boxes are compared in the same units at any scale, so nothing spills out.
    local scaled = stage.New()
    Add(scaled, Engine.UI.CanvasScaler, {Mode = Engine.UI.ScaleMode.Constant, ConstantFactor = 2})
    load(scaled)
    for _ = 1, 4 do
        test.Frames(15)
        local first, last = litSpan(Engine.Screen.Capture(), 605, 655, 0, 719)
        test.Equal({first >= 200, last < 600}, {true, true})
    end
end)

test("a tapped link reaches a script listener with its id and text, then the callback", function()
    local canvas = stage.New()
    local shown = Add(Rect(canvas, "Links", 100, 400, 500, 60), RichTextKit.RichTextText, {FontSize = 40})
    shown.Text = "<link=shop>Buy</link> now"
    local selector = Add(shown, TextSelector)
    local heard = {}
    EventManager.RegisterLuaEvent("EVT_TRIGGER_LINK", function(_, event, id, text)
        heard[#heard + 1] = {event, id, text}
    end, {})
    selector:SetLinkCallback(function(id, text) heard[#heard + 1] = {"callback", id, text} end)
    stage.Tap(300, 435)
    test.Equal(heard, {})
    stage.Tap(120, 435)
    test.Equal(heard, {{"EVT_TRIGGER_LINK", "shop", "Buy"}, {"callback", "shop", "Buy"}})
end)

-- How many pixels of the rows between y and toY have the selection's pale yellow.
local function paleYellow(y, toY)
    local screen, count = Engine.Screen.Capture(), 0
    for at = y, toY do
        for x = 100, 400 do
            local color = screen:GetPixel(x, at)
            if color.r > 0.9 and color.g > 0.9 and color.b > 0.6 and color.b < 0.85 then count = count + 1 end
        end
    end
    return count
end

test("a Shift-hover tints a glyph of a label that drew before until the pointer leaves", function()
    local canvas = stage.New()
    local shown = Add(Rect(canvas, "Letters", 100, 400, 300, 80), RichTextKit.RichTextText, {FontSize = 60})
    shown.Text = "█M█"
    test.Equal(paleYellow(400, 480), 0)
    Add(shown, TextSelector)
    Input.InjectMove(V2(120, 440))
    test.Frames(2)
    test.Equal(paleYellow(400, 480), 0, "without Shift")
    Input.InjectKeyDown(Engine.KeyCode.LeftShift)
    Input.InjectMove(V2(122, 440))
    test.Frames(2)
    test.Equal(paleYellow(400, 480) > 100, true)
    Input.InjectMove(V2(600, 900))
    test.Frames(2)
    test.Equal(paleYellow(400, 480), 0)
    Input.InjectKeyUp(Engine.KeyCode.LeftShift)
end)
