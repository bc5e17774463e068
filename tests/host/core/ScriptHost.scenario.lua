local test = require "Scenario"
local Routine, Time, host = Engine.Routine, Engine.Time, LuaManager.Instance
test.allowUncaught = true

test("beats come in order, and a failing listener stops no other", function()
    local heard, self = {}, {}
    local function update(target, delta, unscaled) heard[#heard + 1] = {target == self, delta == unscaled} end
    local function late() heard[#heard + 1] = "late" end
    local function fixed() heard[#heard + 1] = "fixed" end
    Routine.WaitEndOfFrame()
    UpdateBeat:Add(error, "broken listener")
    UpdateBeat:Add(update, self)
    LateUpdateBeat:Add(late)
    FixedUpdateBeat:Add(fixed)
    Routine.WaitEndOfFrame()
    assert(UpdateBeat:Remove(error, "broken listener") and UpdateBeat:Remove(update, self))
    assert(LateUpdateBeat:Remove(late) and FixedUpdateBeat:Remove(fixed) and not UpdateBeat:Remove(update))
    test.Frames(2)
    test.Equal(heard, {"fixed", {true, true}, "late"})
    test.Equal(test.Logged("broken listener"), 1)
end)

test("waits follow the game time, and a stopped routine stays stopped", function()
    local start = Time.FrameCount
    Routine.WaitSeconds(0.1)
    test.Equal(Time.FrameCount - start, 5)

    local woke = 0
    Time.Scale = 0
    local frozen = Routine.Start(function() Routine.WaitSeconds(0.02) woke = woke + 1 end)
    local stopped = Routine.Start(function() Routine.WaitSeconds(0.02) woke = woke + 10 end)
    Routine.WaitUnscaledSeconds(0.2)
    test.Equal(woke, 0)
    Time.Scale = 1
    Routine.Stop(stopped)
    Routine.Wait(frozen)
    test.Frames(3)
    test.Equal(woke, 1)

    Routine.Start(function() Routine.WaitFrame() error("late failure") end)
    test.Frames(2)
    test.Equal(test.Logged("late failure"), 1)
end)

test("functions are called by dotted name, and hot fixes come before files", function()
    Tools = {inner = {Sum = function(a, b) Tools.sum = a + b end}}
    host:CallFunction("Tools.inner.Sum", 2, 3)
    host:CallFunction("Tools.sum.missing")
    test.Equal({Tools.sum, host:HasFunction("Tools.inner.Sum"), host:HasFunction("Tools.inner")}, {5, true, false})

    host:SetHotfix("UI/Main", "return 'fixed'")
    test.Equal(require "ui.main", "fixed")
    test.Raises("already has a hot fix", host.SetHotfix, host, "ui/MAIN", "")
    test.Raises("no/such.lua", require, "no.such")
    test.Raises("Console:1: boom", host.DoString, host, "error('boom')", "Console")
    test.Raises("1 and True", host.LuaError, host, "{0} and {1}", 1, true)
end)

test("an error reaches the script whole, NUL bytes and all, however often it crosses the host", function()
    local listener = {}
    EventManager.RegisterLuaEvent("EVT_NUL", function() error("c\0d", 0) end, listener)
    for _, row in ipairs {
        {"a host error", function() host:LuaError("{0}", "a\0b") end, "a\0b"},
        {"a script error", function() host:DoString("error('a\\0b')", "Console") end,
         "Console:1: a\0b\nstack traceback:"},
        {"a named callback", function() EventManager.FireScriptEvent("EVT_NUL", "") end,
         'in a listener of the event "EVT_NUL": c\0d\nstack traceback:'},
    } do
        local ok, message = pcall(row[2])
        test.Equal(ok, false, row[1])
        test.Contains(message, row[3], row[1])
    end
    EventManager.UnregisterLuaEvents(listener)
end)

test("require finds the game's own scripts only, and says which it looked for", function()
    -- The desk has this module, and a phone does not.
    test.Raises("module 'ltn12' not found", require, "ltn12")
    test.Raises("no such file in the game: Lua/no/such.lua, Lua/Base/no/such.lua, Lua/3rd/no/such.lua", require,
        "no.such")
end)

test("an assertion raises once in a row", function()
    local raised = {}
    for i, text in ipairs {"A", "A", "B", "A"} do raised[i] = select(2, pcall(Engine.Debug.Assert, false, text)) or false end
    test.Equal(raised, {"Assert: A", false, "Assert: B", "Assert: A"})
end)

test("queued log entries are written at the next frame", function()
    DebugLoggerEx.LogSimple("queued")
    test.Equal(test.Logged("queued\n"), 0)
    test.Frames(2)
    test.Equal(test.Logged("queued\n"), 1)
end)

test("the profiler finds the busy line", function()
    host:AttachProfiler()
    local deadline = Time.RealNow + 20
    while next(Engine.Profiler.samples) == nil and Time.RealNow < deadline do end
    test.Contains(Engine.Profiler:report(), "Boot.lua:")
    host:DetachProfiler()
    test.Equal(Engine.Profiler:report(), "")
end)

test("the native modules work", function()
    local lpeg = require "lpeg"
    test.Equal(lpeg.match(lpeg.C(lpeg.R "09" ^ 1), "42x"), "42")
    test.Equal(require("cjson").decode('{"a":[1,2]}'), {a = {1, 2}})
    test.Equal(require("cjson.safe").decode("{"), nil)
    test.Equal(require("bit").bxor(5, 1), 4)
    test.Equal((require("mime.core").b64("hi")), "aGk=")
    assert(require("socket.core").tcp()):close()
end)
