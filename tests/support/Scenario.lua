-- A test that the real host runs as its boot file:
--
--     local test = require "Scenario"
--     test("a door opens", function()
--         door:Open()
--         test.WaitUntil(function() return door.IsOpen end)
--         test.Equal(door.Angle, 90)
--     end)
--
-- Cases run in order, inside one routine, so they can wait; the loading screen is hidden. A failed case or an
-- uncaught script error makes the exit status 1.
-- Every "*.scenario.lua" below tests/ is run on its own; other scenarios are started by a C++ test.
local Routine = Engine.Routine

local cases, log, seenCalls, failed = {}, {}, 0, false
local test = setmetatable({}, {__call = function(_, name, body) cases[#cases + 1] = {name = name, body = body} end})

-- Set by a scenario that lets script errors go uncaught on purpose.
test.allowUncaught = false

Engine.Application.LogMessageReceived = Engine.Application.LogMessageReceived + function(text)
    log[#log + 1] = text
end

local function show(value)
    if type(value) == "string" then return ("%q"):format(value) end
    if type(value) ~= "table" then return tostring(value) end
    local parts = {}
    for key, item in pairs(value) do
        parts[#parts + 1] = (type(key) == "number" and "" or tostring(key) .. " = ") .. show(item)
    end
    return "{" .. table.concat(parts, ", ") .. "}"
end

local function same(a, b)
    if a == b or type(a) ~= "table" or type(b) ~= "table" then return a == b end
    for key, item in pairs(a) do
        if not same(item, b[key]) then return false end
    end
    for key in pairs(b) do
        if a[key] == nil then return false end
    end
    return true
end

local function fail(what, format, ...)
    error((what and tostring(what) .. ": " or "") .. format:format(...), 3)
end

-- Tables compare by content. `what` names the row of a table of cases.
function test.Equal(actual, expected, what)
    if not same(actual, expected) then fail(what, "expected %s, got %s", show(expected), show(actual)) end
end

-- For numbers and vectors.
function test.Near(actual, expected, tolerance, what)
    local gap = type(expected) == "number" and math.abs(actual - expected) or (actual - expected).Magnitude
    if not (gap <= (tolerance or 1e-3)) then fail(what, "expected about %s, got %s", show(expected), show(actual)) end
end

-- Each row is {x, y, "#RRGGBB" or "#RRGGBBAA"}, from the bottom left of the texture or, without one, the screen.
function test.Pixels(rows, texture)
    texture = texture and texture:Snapshot() or Engine.Screen.Capture()
    for _, row in ipairs(rows) do
        local actual = texture:GetPixel(row[1], row[2])
        local gap = actual - Engine.Color.Parse(row[3])
        if math.max(math.abs(gap.r), math.abs(gap.g), math.abs(gap.b), math.abs(gap.a)) > 0.012 then
            fail(("pixel %d, %d"):format(row[1], row[2]), "expected %s, got %s", row[3], show(actual))
        end
    end
end

function test.Contains(text, part, what)
    if not tostring(text):find(part, 1, true) then fail(what, "expected %s in %s", show(part), show(text)) end
end

-- The call must raise an error whose message contains `part`.
function test.Raises(part, func, ...)
    local ok, message = pcall(func, ...)
    if ok then fail(nil, "expected the error %s", show(part)) end
    if not tostring(message):find(part, 1, true) then fail(nil, "expected %s in %s", show(part), show(message)) end
end

-- How many entries of the engine log, since this case began, contain `part`.
function test.Logged(part)
    local count = 0
    for _, text in ipairs(log) do count = count + (text:find(part, 1, true) and 1 or 0) end
    return count
end

-- The phone's calls that begin with `prefix`, without it, since this was last asked or this case began.
function test.NewCalls(prefix)
    local calls, found = Engine.Phone.ReceivedCalls():ToTable(), {}
    for index = seenCalls + 1, #calls do
        local call = calls[index]
        if call:sub(1, #prefix) == prefix and not call:find("runOnUiThread") then
            found[#found + 1] = call:sub(#prefix + 1)
        end
    end
    seenCalls = #calls
    return found
end

-- The draw calls of a frame drawn now, without those of the game's own camera.
function test.DrawCallsWithoutTheGame()
    local game = Engine.Camera.Main
    game.Enabled = false
    Engine.Object.Destroy(Engine.Screen.Capture())
    game.Enabled = true
    return Engine.Rendering.DrawCallCount
end

function test.Frames(count)
    for _ = 1, count or 1 do Routine.WaitFrame() end
end

-- Steps frames; gives up after 30 s of real time.
function test.WaitUntil(condition, what)
    local deadline = Engine.Time.RealNow + 30
    while not condition() do
        if Engine.Time.RealNow > deadline then fail(what, "waited in vain") end
        Routine.WaitFrame()
    end
end

-- Sends the app to the background and brings it back.
function test.LeaveAndReturn()
    local returns = test.Logged("ApplicationPause False")
    local ffi, SIGUSR1, SIGUSR2 = require "ffi", 10, 12
    ffi.cdef "int raise(int signal);"
    ffi.C.raise(SIGUSR1)
    ffi.C.raise(SIGUSR2)
    test.WaitUntil(function() return test.Logged("ApplicationPause False") > returns end, "the return")
end

-- Taps the middle of a component's rectangle on an overlay canvas, and waits for what follows from it.
function test.Click(component)
    Engine.Canvas.ForceUpdate()
    local corners = component:GetComponent(Engine.RectTransform):GetWorldCorners()
    local middle = (corners[0] + corners[2]) / 2
    Engine.Input.InjectTap(Engine.Vector2.New(middle.x, middle.y))
    test.Frames(3)
end

-- For a case that reboots, after which the failures before it would be forgotten.
function test.HasFailed() return failed end

function Main()
    Loading.SetActive(false)
    Routine.Start(function()
        -- The beats begin once Main has returned.
        test.Frames(1)
        failed = #cases == 0
        for _, case in ipairs(cases) do
            log, seenCalls = {}, Engine.Phone.ReceivedCalls().Length
            local ok, failure = xpcall(case.body, debug.traceback)
            print((ok and "ok: " or "FAILED: ") .. case.name .. (ok and "" or "\n" .. tostring(failure)))
            failed = failed or not ok
        end
        if failed or test.allowUncaught then return Engine.Application.Quit(failed and 1 or 0) end
        Engine.Application.Quit()
    end)
end

return test
