local test = require "Scenario"
local State, Injection, Mode = BindingKit.ScriptState, BindingKit.Injection, BindingKit.InjectionMode
local Inspector = InspectKit.Inspector

test("texts run in the state, and globals are reached by their paths", function()
    test.Equal(State.DoString("return 6 * 7"), 42)
    test.Raises("broken:1:", State.DoString, "return +", "broken")
    State.SetGlobal("Tools.Deep.value", 5)
    test.Equal({Tools.Deep.value, State.GetGlobal("Tools.Deep.value"), State.GetGlobal("Tools.Missing.value")}, {5, 5, nil})
    test.Equal(State.GetGlobal("Engine.Vector3"), Engine.Vector3)
    test.Raises("Tools.Deep.value holds no table", State.SetGlobal, "Tools.Deep.value.x", 1)
    Tools = nil

    local before = State.MemoryInUse
    local garbage = {}
    for i = 1, 20000 do garbage[i] = {i} end
    test.Equal(State.MemoryInUse > before + 200000, true)
    garbage = nil
    State.CollectGarbage()
    test.Equal(State.MemoryInUse < before + 100000, true)
end)

test("a debug hook hears calls and lines with where they happen, until it is removed", function()
    local heard = {}
    local function traced(a) return a + 1 end
    State.SetHook(function(thread, where)
        if where.name == "traced" then heard[#heard + 1] = where.event .. " " .. type(thread) end
    end, "cl")
    traced(1)
    State.SetHook(nil, "")
    traced(2)
    test.Equal({heard, State.HasHook}, {{"call userdata", "line userdata"}, false})

    State.SetHook(function(_, where) if where.name == "traced" then error("hook failed") end end, "c")
    test.Raises("hook failed", function() local result = traced(3) return result end)
    test.Equal({State.HasHook, traced(4)}, {false, 5})
end)

test("a script function takes a host method's place, even for objects that used it, and gives it back", function()
    local object = Engine.SceneObject.New("Injected")
    object:SetActive(true)
    local seen = {}
    local function note(self, active) seen[#seen + 1] = {self == object, active} end
    local cases = {
        {Mode.Replace, true, {{true, false}}},
        {Mode.Before, false, {{true, false}}},
        {Mode.After, false, {{true, false}}},
    }
    for _, case in ipairs(cases) do
        local mode, staysActive, heard = unpack(case)
        object:SetActive(true)
        seen = {}
        Injection.Inject(Engine.SceneObject, "SetActive", note, mode)
        test.Equal(Injection.IsInjected(Engine.SceneObject, "SetActive"), true, tostring(mode))
        object:SetActive(false)
        test.Equal({object.ActiveSelf, seen}, {staysActive, heard}, tostring(mode))
        test.Equal(Injection.Restore(Engine.SceneObject, "SetActive"), true)
    end
    seen = {}
    object:SetActive(true)
    test.Equal({object.ActiveSelf, seen, Injection.Restore(Engine.SceneObject, "SetActive")}, {true, {}, false})
    test.Raises("declares no method 'Fly'", Injection.Inject, Engine.SceneObject, "Fly", note)
    test.Raises("class table was expected", Injection.Inject, {}, "SetActive", note)
end)

test("the inspector lists members with their values, and tells classes, libraries and enumerations apart", function()
    local function entries(value)
        local found = {}
        local inspection = Inspector.Inspect(value)
        for i = 0, inspection.Entries.Length - 1 do
            local entry = inspection.Entries[i]
            found[entry.Name] = entry.Kind .. " = " .. entry.Value
        end
        return inspection, found
    end
    local object = Engine.SceneObject.New("Looked at")
    local inspection, members = entries(object)
    test.Equal({inspection.Kind, inspection.Subject}, {"object", "Engine.SceneObject"})
    test.Equal({members.Name, members.ActiveSelf, members.SetActive ~= nil}, {"variable = Looked at", "variable = True", true})
    test.Equal(members.__index, nil)

    local kinds = {}
    for _, value in ipairs{Engine.SceneObject, AudioKit.SoundCategories, AudioKit.SoundStatus, {}, 3} do
        kinds[#kinds + 1] = Inspector.Inspect(value).Kind
    end
    test.Equal(kinds, {"class", "static library", "enumeration", "table", "number"})

    local _, fields = entries({count = 2, name = "box", [1] = true})
    test.Equal(fields, {count = "number = 2", name = "string = box", ["1"] = "boolean = True"})
    local _, module = entries(Engine.Video)
    test.Equal(module.VideoPlayer, "class = " .. tostring(Engine.Video.VideoPlayer))
    local _, nested = entries(Engine.Video.VideoPlayer)
    test.Equal(nested.EventHandler:sub(1, 22), "callback constructor =")
    test.Contains(Inspector.Describe({a = 1}), "a (number) = 1")
end)

test("the runtime's log and profiler switch are globals", function()
    ScriptLog.Warning("from the script {0}")
    test.Equal(test.Logged("from the script {0}"), 1)
    test.Equal(ScriptProfiler.IsRunning, false)
    ScriptProfiler.Start()
    test.Equal(ScriptProfiler.IsRunning, true)
    ScriptProfiler.Stop()
    test.Equal(ScriptProfiler.IsRunning, false)
end)
