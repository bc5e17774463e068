local test = require "Scenario"

local function recorder()
    local calls = {}
    return calls, function(...) calls[#calls + 1] = {n = select("#", ...), ...} end
end

test("a self table comes first, even a nil one", function()
    local calls, record = recorder()
    local self = {}
    Stdlib.Action_int(record)(5)
    Stdlib.Action_int(record, self)(6)
    Stdlib.Action_int(record, nil)(7)
    test.Equal(calls, {{5, n = 1}, {self, 6, n = 2}, {nil, 7, n = 2}})
    test.Raises("function expected, got no value", Stdlib.Action)
    test.Raises("function expected, got number", Stdlib.Action, 5)
    test.Raises("table expected, got number", Stdlib.Action, record, 5)
end)

test("results are converted to the declared type", function()
    for _, row in ipairs {
        {Stdlib.Func_int_int, -2.9, -2, {0}},
        {Engine.UI.InputField.OnValidateInput, 0x10041, 0x41, {"", 0, 0}},
        {Stdlib.Func_string_string, nil, nil, {"x"}},
    } do
        test.Equal(row[1](function() return row[2] end)(unpack(row[4])), row[3])
    end
    test.Equal(Stdlib.Func_bytes_bytes(function(bytes) return bytes:AsString():upper() end)("ab"):AsString(), "AB")
    test.Raises("number expected, got nil", Stdlib.Func_int_int(function() end), 1)
    test.Raises("stack traceback", Stdlib.Action(error))
end)

test("a result that does not convert names the callback type that gave it", function()
    for _, case in ipairs {
        {Stdlib.Func_int_int, 1e38, {0}, "Stdlib.Func_int_int gave a bad result: the number 1e+38 is out of range"},
        {Stdlib.Func_int_int, "7", {0}, "Stdlib.Func_int_int gave a bad result: number expected, got string"},
        {TweenKit.Core.TweenGetter_float, "x", {},
         "TweenKit.Core.TweenGetter_float gave a bad result: number expected, got string"},
        {Stdlib.Func_bool, 1, {}, "Stdlib.Func_bool gave a bad result: boolean expected, got number"},
    } do
        test.Raises(case[4], case[1](function() return case[2] end), unpack(case[3]))
    end
    local self = {}
    test.Raises("Stdlib.Func_int_int gave a bad result: number expected, got table",
                Stdlib.Func_int_int(function(given) return given end, self), 0)
end)

test("no function gives the type's do-nothing callback", function()
    assert(Stdlib.Action(nil) == Stdlib.Action(nil, {}))
    test.Equal(TweenKit.Core.TweenGetter_Engine_Color(nil)(), Engine.Color.Clear)
    test.Equal(Stdlib.Func_string(nil)(), nil)
end)

test("+ and - chain entries, and types do not mix", function()
    local calls, record = recorder()
    local twice = Stdlib.Action(record) + record
    assert(twice - record == Stdlib.Action(record) and twice - record - record == nil)
    assert(twice - Stdlib.Action(record, {}) == twice)
    twice()
    test.Equal(#calls, 2)
    test.Raises("Stdlib.Action expected", function() return twice + TweenKit.TweenCallback(record) end)
    assert(LuaManager.LuaLoadingCallback(record) == Client.LuaManager.LuaLoadingCallback(record))
end)

test("an event is only added to and taken from, and removal spares other users of the function", function()
    local game, application = Client.Game.Instance, Engine.Application
    local calls, record = recorder()
    test.Raises("The event 'Client.Game.UpdateEvent' can only appear on the left hand side of += or -= when used " ..
        "outside of the type 'Client.Game'", function() game.UpdateEvent = record end)

    game.UpdateEvent = game.UpdateEvent + record
    application.LogMessageReceived = application.LogMessageReceived + record
    test.Frames(2)
    game.UpdateEvent = game.UpdateEvent - record
    LuaManager.Instance:LuaGC()
    test.Frames(2)
    Engine.Debug.LogWarning("still heard")
    test.Equal(#calls, 3)
    test.Near(calls[1][1], 0.02)
    test.Equal(calls[3], {"still heard", "", Engine.LogType.Warning, n = 3})
end)
