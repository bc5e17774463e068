local test = require "Scenario"
local Object, SceneObject, Vector3 = Engine.Object, Engine.SceneObject, Engine.Vector3

test("one host object is one userdata, and a class table is its type", function()
    local object = SceneObject.New("thing")
    assert(rawequal(object, SceneObject.Find("thing")) and rawequal(object.Transform.SceneObject, object))
    assert(rawequal(object:GetComponent(Engine.Component), object.Transform))
    test.Equal(object:AddComponent(Config):GetType(), Config)
    test.Equal(tostring(object), "thing (SceneObject)")
    test.Equal({Client.EventManager, CloudServicesInit, object.Missing, Engine.__index}, {})
end)

test("objects reach the functions of their class and its bases, also those that scripts add later", function()
    local object = SceneObject.New("thing")
    local transform = object.Transform
    assert(rawequal(transform:GetComponent(Engine.Component), transform) and transform.Owner == nil)
    function Engine.Component:Owner() return self.SceneObject end
    assert(rawequal(transform:Owner(), object) and rawequal(transform.Owner, Engine.Component.Owner))
end)

test("misuse is a script error that says where and why", function()
    local object, dead = SceneObject.New("live"), SceneObject.New("dead")
    Object.DestroyNow(dead)
    assert(Object.IsAlive(object) and not Object.IsAlive(dead) and not Object.IsAlive(nil))
    for message, misuse in pairs {
        ["no overload for method takes '2' arguments"] = function() Client.Game.DelConfig("a", "b") end,
        ["invalid arguments to method: Client.EventManager.FireScriptEvent"] = function() EventManager.FireScriptEvent("a") end,
        ["invalid arguments to ctor method: Engine.Vector3.New"] = function() Vector3.New(1, 2, 3, 4) end,
        ["attempt to index Name on a nil value"] = function() return dead.Name .. "" end,
        ["#1 to 'SetActive' (Engine.SceneObject expected, got a destroyed object)"] = function() dead:SetActive(true) end,
        ["#2 to 'SetActive' (boolean expected, got number)"] = function() object:SetActive(1) end,
        ["Engine.SceneObject expected, got userdata"] = function() SceneObject.SetActive(io.stdout, true) end,
        ["Engine.Transform expected, got Engine.SceneObject"] = function() object.Transform:SetParent(object) end,
        ["bad value for 'Layer' (the number NaN is out of range)"] = function() object.Layer = 0 / 0 end,
        ["Engine.SceneObject.Transform is read-only"] = function() object.Transform = nil end,
        ["has no variable 'Colour'"] = function() object.Colour = 1 end,
        ["has no variable 'Col\0our'"] = function() object["Col\0our"] = 1 end,
        ["Engine.SceneObject has no variable 'Activeself'; did you mean 'ActiveSelf'?"] = function() object.Activeself = 1 end,
        ["Engine.LogType has no value 'Eror'; did you mean 'Error'?"] = function() Engine.LogType.Eror = 1 end,
        ["Engine.UI.ScrollRect.OnDrag needs Engine.EventSystems.PointerEventData as argument #2, not nil"] = function()
            object:AddComponent(Engine.UI.ScrollRect):OnDrag(nil)
        end,
        ["Info is read-only"] = function() Engine.LogType.Info = 1 end,
        ["not a component that can be added"] = function() object:AddComponent(SceneObject) end,
        ["cannot be destroyed"] = function() Object.Destroy(object.Transform) end,
        ["cannot become a child of itself"] = function() object.Transform.Parent = object.Transform end,
    } do
        test.Raises(message, misuse)
        test.Raises("Boot.lua:", misuse)
    end
end)

test("the first use of a class's objects does what every later one does", function()
    -- Each case is the first use of objects of its class in this state.
    local V3 = Vector3.New
    for _, case in ipairs {
        {Engine.Rect.New(0, 0, 4, 4), function(rect) return rect:Contains(Engine.Vector2.New(1, 1)) end, true},
        {Engine.Bounds.New(V3(0, 0, 0), V3(2, 2, 2)), function(box) return box.Max end, V3(1, 1, 1)},
        {Engine.Curve.Key.New(1, 2), function(key) key.Value = 3 return key.Value end, 3},
        {Engine.Ray.New(V3(0, 0, 0), V3(0, 2, 0)), function(ray) return ray.Orgin end, nil},
    } do
        local object, use, expected = case[1], case[2], case[3]
        test.Equal({use(object), use(object)}, {expected, expected})
    end
    local function misspell() Engine.LayerMask.New(1).Valeu = 2 end
    for _ = 1, 2 do
        local ok, message = pcall(misspell)
        assert(not ok and message:find("Boot.lua:%d+: Engine.LayerMask has no variable 'Valeu'; did you mean 'Value'%?"), message)
    end
end)

test("overloads go by count and by type, with defaults", function()
    test.Equal(Vector3.New(1, 2) * 2, 2 * Vector3.New(1, 2, 0))
    test.Near(Engine.Quaternion.Euler(0, 90, 0) * Vector3.Forward, Vector3.Right)
    test.Near((Engine.Quaternion.Euler(Vector3.New(10, 20, 30)) * Engine.Quaternion.Identity).EulerAngles, Vector3.New(10, 20, 30))
    test.Equal(tostring(-Vector3.New(1, 2.5, -3)), "(-1, -2.5, 3)")
    test.Raises("invalid arguments to method: Engine.Vector3.__mul", function() return Vector3.One * Vector3.One end)
end)

test("enumeration values are objects of their own type", function()
    local LogLevel = HovLib.LogLevel
    assert(rawequal(LogLevel.IntToEnum(2.9), LogLevel.Warn))
    test.Equal({tostring(LogLevel.Warn), LogLevel.Warn:ToInt(), tostring(LogLevel.IntToEnum(9))}, {"Warn", 2, "9"})
    test.Raises("HovLib.LogLevel expected, got number", function() Config.LogLevel = 1 end)
    test.Raises("HovLib.LogLevel expected, got Engine.LogType", function() Config.LogLevel = Engine.LogType.Info end)
end)

test("arrays start at 0; lists and maps are the host's own", function()
    local a, b = SceneObject.New("a"), SceneObject.New("b")
    local components = a:GetComponents(Engine.Component)
    test.Equal({components.Length, components[0]}, {1, a.Transform})
    test.Raises("out of range", function() return components[1] end)

    local game = Client.Game.Instance
    local list = game.OverseaNoNeedGoArr
    game.OverseaNoNeedGoArr = {a}
    list:Add(b)
    test.Equal(game.OverseaNoNeedGoArr:ToTable(), {a, b})
    assert(list:Remove(a) and not list:Contains(a) and list.Count == 1)

    LuaManager.Instance.LoadFile = {one = true}
    LuaManager.Instance.LoadFile.two = false
    test.Equal(LuaManager.Instance.LoadFile:ToTable(), {one = true, two = false})

    local bytes = Stdlib.ByteArray.New("a\0\255")
    bytes[0] = 98
    test.Equal({bytes.Length, bytes[2], bytes:AsString()}, {3, 255, "b\0\255"})
end)

test("64-bit integers compute, compare and print", function()
    local big = int64.new("9007199254740993")
    test.Equal({tostring(big + 2), "id " .. big, big > 2 ^ 52, big == big * 1}, {"9007199254740995", "id 9007199254740993", true, true})
    test.Equal(tostring(uint64.new("18446744073709551615")), "18446744073709551615")
    for _, text in ipairs {"9223372036854775808", "12x", ""} do test.Raises("is not an int64", int64.new, text) end
    test.Equal(TweenKit.Core.TweenGetter_long(function() return -big end)(), -big)
end)

test("scripts and host that call each other without end get an error, not a crash", function()
    local function again() EventManager.FireScriptEvent("AGAIN", "") end
    EventManager.RegisterLuaEvent("AGAIN", again, nil)
    test.Raises("stack overflow", again)
end)
