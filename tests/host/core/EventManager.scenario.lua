local test = require "Scenario"
local heard

local function listener(name, action)
    return function(_, event, ...)
        heard[#heard + 1] = name .. ":" .. event .. ":" .. table.concat({...}, ",")
        if action then action() end
    end
end

local function fire(...)
    heard = {}
    EventManager.FireScriptEvent(...)
    return heard
end

test("removal takes the first matching registration only", function()
    local owner, first, second = {}, listener("first"), listener("second")
    for _, func in ipairs {first, first, second} do EventManager.RegisterLuaEvent("E", func, owner) end
    assert(EventManager.UnregisterLuaEvent("E", first, owner) and not EventManager.UnregisterLuaEvent("E", first, {}))
    test.Equal(fire("E", "a", "b", "c"), {"first:E:a,b,c", "second:E:a,b,c"})
    EventManager.UnregisterLuaEvents(owner)
    test.Equal(fire("E", "a"), {"second:E:a"})
    assert(EventManager.IsListeningEvent(owner, "E"))
    EventManager.Clear()
    assert(not EventManager.IsListeningEvent(owner, "E"))
end)

test("a firing walks a snapshot, skips a nil function and ends at an error", function()
    EventManager.RegisterLuaEvent("E", nil, {})
    EventManager.RegisterLuaEvent("E", listener("clearing", EventManager.Clear), {})
    EventManager.RegisterLuaEvent("E", listener("failing", function() error("bad listener") end), {})
    EventManager.RegisterLuaEvent("E", listener("unreached"), {})
    test.Raises("bad listener", fire, "E", "")
    test.Equal(heard, {"clearing:E:", "failing:E:"})
    test.Raises("string expected", fire, nil, "")
end)
