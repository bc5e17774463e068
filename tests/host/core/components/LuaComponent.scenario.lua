local test = require "Scenario"
local Object, Vector3, Color = Engine.Object, Engine.Vector3, Engine.Color
test.allowUncaught = true

local calls = {}

local function heard()
    local text = table.concat(calls, " ")
    calls = {}
    return text
end

-- Makes instances that note their calls; `hooks` run inside the first such call.
local function recording(hooks)
    return function()
        local instance = {}
        for _, name in ipairs {"Awake", "OnEnable", "Start", "OnDisable", "OnDestroy"} do
            instance[name] = function(self)
                calls[#calls + 1] = name
                local hook = hooks and hooks[name]
                if hook then hooks[name] = nil; hook(self) end
            end
        end
        return instance
    end
end

local function spawn(make)
    NextInstance, calls = make, {}
    local object = Engine.SceneObject.New("probe")
    object:SetActive(false)
    local component = object:AddComponent(LuaComponent)
    component.LuaFilename = "Probe.lua"
    object:SetActive(true)
    return component, object, component:GetTable()
end

local function withFields(fields)
    return spawn(function() return {fields = fields} end)
end

test("the life cycle runs in order", function()
    local component, object, instance = spawn(function()
        local instance = recording {Awake = function(self) assert(self.gameObject and self.component) end}()
        function instance.Update() calls[#calls + 1] = "Update" end
        return instance
    end)
    assert(instance.gameObject == object and instance.component == component and not getmetatable(instance))
    test.Equal(heard(), "Awake OnEnable")
    test.Frames(2)
    test.Equal(heard(), "Start Update Update")
    component.Enabled = false
    test.Frames()
    component.Enabled = true
    Object.DestroyNow(object)
    test.Equal(heard(), "OnDisable OnEnable OnDisable OnDestroy")
end)

test("functions that switch their own object, or fail, keep the calls paired", function()
    local function off(self) self.gameObject:SetActive(false) end
    local function on(self) self.gameObject:SetActive(true) end
    local function fail() error("on purpose") end
    -- Each is spawned, deactivated, activated and destroyed within one frame.
    for name, case in pairs {
        plain = {{}, "Awake OnEnable | Start OnDisable | OnEnable | OnDisable OnDestroy"},
        awakeOff = {{Awake = off}, "Awake | | OnEnable | Start OnDisable OnDestroy"},
        enableOff = {{OnEnable = off}, "Awake OnEnable Start OnDisable | | OnEnable | OnDisable OnDestroy"},
        startOn = {{Start = on}, "Awake OnEnable | Start | | OnDisable OnDestroy"},
        disableOn = {{OnDisable = on}, "Awake OnEnable | Start OnDisable OnEnable | | OnDisable OnDestroy"},
        awakeFails = {{Awake = fail}, "Awake OnEnable | Awake Start OnDisable | OnEnable | OnDisable OnDestroy"},
        disableFails = {{OnDisable = fail}, "Awake OnEnable | Start OnDisable | OnEnable | OnDisable OnDestroy"},
    } do
        local _, object = spawn(recording(case[1]))
        for _, active in ipairs {false, true} do
            calls[#calls + 1] = "|"
            object:SetActive(active)
        end
        calls[#calls + 1] = "|"
        Object.DestroyNow(object)
        test.Equal(heard(), case[2], name)
    end

    spawn(recording {Start = off})
    test.Frames()
    test.Equal(heard(), "Awake OnEnable Start OnDisable")
end)

test("a file that gives no table leaves the component unloaded", function()
    for name, case in pairs {
        ["nil"] = {function() return nil end, 0},
        nothing = {function() end, 1},
        number = {function() return 3 end, 1},
        failing = {error, 1},
    } do
        local line = "Create lua instance failed, lua filename : Probe.lua\nexception: "
        local before = test.Logged(line)
        test.Equal(spawn(case[1]):GetTable(), nil, name)
        test.Equal(test.Logged(line) - before, case[2], name)
    end
    spawn(function() return {Update = 3} end)
    test.Equal(test.Logged("function expected, got number"), 1)
end)

test("ManualAwake serves a file that is named late", function()
    NextInstance, calls = recording(), {}
    local component = Engine.SceneObject.New("late"):AddComponent(LuaComponent)
    test.Frames()
    component.LuaFilename = "Probe.lua"
    component:ManualAwake()
    component:ManualAwake()
    test.Equal(heard(), "")
    test.Frames()
    test.Equal(heard(), "Awake OnEnable Start")
end)

test("Reload swaps the functions and keeps the values; a failed one leaves nothing bound", function()
    local updates = 0
    local function make()
        local instance = recording()()
        instance.fields = {speed = 1}
        return instance
    end
    local component, object, old = spawn(make)
    component.SyncDataImmediate = false
    old.speed = 2
    test.Frames()
    heard()

    function NextInstance() return {fields = {speed = 1}, Awake = error, Update = function() updates = updates + 1 end} end
    component:Reload()
    test.Frames()
    test.Equal({updates, component:GetTable().speed}, {1, 2})

    NextInstance = make
    component:Reload()
    NextInstance = error
    component:Reload()
    Object.DestroyNow(object)
    test.Equal({heard(), old.speed}, {"", 2})
end)

test("a template from a bundle gives its values to its script, and so does a clone", function()
    local door = PResourceManager.LoadObject("Assets/Door.prefab")
    local component = door:GetComponent(LuaComponent)
    local instance = component:GetTable()
    local lamp = Client.Util.Child(door, "Lamp")
    assert(instance.icon:IsA(Engine.Sprite) and component:GetI("keys") == 3)
    test.Equal(instance.fields, {
        speed = 45, locked = false, title = "Cellar", hinge = Vector3.New(0.5, 0, 0), keys = 3, tint = Color.Red,
        area = Engine.Rect.New(0, 0, 4, 3), level = HovLib.LogLevel.Warn, lamp = lamp, handle = lamp.Transform,
        icon = instance.icon, unset = "default",
    })
    assert(not lamp:GetComponent(Engine.Behaviour).Enabled)

    instance.speed = 100
    local clone = Object.Instantiate(door)
    test.Frames(2)
    test.Near(clone.Transform.EulerAngles.y, 4)
    test.Equal(clone:GetComponent(LuaComponent):GetTable().lamp, Client.Util.Child(clone, "Lamp"))
    test.Equal(Client.Util.GetLuaFiles("Components"):ToTable(), {"door"})
end)

test("every kind of field is saved, and nothing else", function()
    local plain, target = {}, Engine.SceneObject.New("target")
    local component, _, instance = withFields {
        off = false, big = 2 ^ 24 + 1, title = "Hi", level = HovLib.LogLevel.Warn, target = target,
        v2 = Engine.Vector2.New(1, 2), v3 = Vector3.New(3, 4, 5), v4 = Engine.Vector4.New(6, 7, 8, 9),
        tint = Color.Red, area = Engine.Rect.New(1, 2, 3, 4),
        plain = plain, class = Vector3, turn = Engine.Quaternion.Identity, func = print, "unnamed",
    }
    for _, case in ipairs {
        {"Get", "off", false}, {"GetF", "big", 2 ^ 24}, {"GetS", "title", "Hi"}, {"GetO", "target", target},
        {"GetEnum", "level", HovLib.LogLevel.Warn}, {"GetVector2", "v2", instance.v2}, {"Get", "v3", instance.v3},
        {"GetVector4", "v4", instance.v4}, {"GetColor", "tint", Color.Red}, {"GetRect", "area", instance.area},
        {"Get", "plain"}, {"Get", "class"}, {"Get", "turn"}, {"Get", "func"}, {"Get", "1"},
        -- Another kind, or no such field.
        {"GetI", "big", 0}, {"GetB", "title", false}, {"GetS", "big"}, {"GetEnum", "big"},
        {"GetColor", "v4", Color.White}, {"GetVector3", "absent", Vector3.Zero},
    } do
        test.Equal(component[case[1]](component, case[2]), case[3], case[1] .. " " .. case[2])
    end
    component:SyncBindRt()
    assert(instance.plain == plain and instance.class == Vector3 and instance.off == false and instance.big == 2 ^ 24)
end)

test("the proxy routes declared fields only", function()
    local component, _, instance = withFields {speed = 3, kept = 1}
    instance.speed, instance.other = 5, 1
    test.Equal({instance.fields, rawget(instance, "other"), component:GetF("speed")}, {{speed = 5, kept = 1}, 1, 5})
    instance.speed = nil
    instance.speed = 4
    test.Equal({rawget(instance, "speed"), component:Get("speed")}, {4})

    component:Set({}, false)
    component:Set(nil, false)
    test.Equal(component:Get("kept"), 1)
    component:Set({a = 7}, false)
    test.Equal({instance.a, instance.kept, component:Get("kept")}, {7, 1})

    local own = {__index = {fields = {speed = 9}}}
    component, _, instance = spawn(function() return setmetatable({}, own) end)
    assert(getmetatable(instance) == own and component:GetF("speed") == 9)
end)

test("with lazy copying the newer of a write and a Set wins, and neither is lost", function()
    local component, object, instance = withFields {a = 0, b = 0}
    component.SyncDataImmediate = false
    component:Set({a = 1, b = 1}, false)
    test.Equal({instance.fields.a, instance.a}, {0, 1})

    component:Set({a = 2, b = 2}, false)
    instance.b = 3
    test.Equal({component:GetF("a"), component:GetF("b"), instance.a, instance.b}, {2, 3, 2, 3})

    instance.a, instance.b = 4, 4
    component:Set({a = 5}, false)
    test.Equal({component:GetF("a"), instance.a, instance.b}, {5, 5, 4})

    instance.b = 6
    function NextInstance() return {fields = {}} end
    test.Equal(Object.Instantiate(object):GetComponent(LuaComponent):GetTable().fields, {a = 5, b = 6})
end)

test("a field that no descriptor can place is logged and left alone", function()
    local fields = {}
    for i = 1, 2 ^ 14 + 1 do fields["v" .. i] = Engine.Vector4.New(i, 0, 0, 0) end
    withFields(fields):SyncBindRt()
    test.Equal(test.Logged("is not saved"), 1)
    for name, value in pairs(fields) do test.Equal("v" .. value.x, name) end
end)

test("ProduceValue tells a type from a value", function()
    local function produce(value) return {LuaComponentDetail.ProduceValue(value, nil, nil)} end
    test.Equal(produce(Color), {Color.Clear, Color, true})
    test.Equal(produce(Engine.Transform), {nil, Engine.Transform, true})
    test.Equal(produce(Vector3.Up), {Vector3.Up, Vector3, false})
    test.Equal(produce(nil), {nil, nil, false})
end)
