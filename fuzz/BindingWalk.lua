-- Calls the members of every declared class as the fuzzer's bytes say, with wrong, nil, destroyed and extreme
-- arguments. Each call must return or raise a script error. WALK_TRACE=1 prints the calls.
local trace = os.getenv "WALK_TRACE"
local Object, SceneObject = Engine.Object, Engine.SceneObject

-- By Lua pattern.
local leftOut = {
    -- Their job is to touch files,
    "^Stdlib%.IO%.File", "^Stdlib%.IO%.Directory", "^PathUtil", "^ApkFileReader", "^StreamingAssetsHelper", "Stored",
    "Util%..*[Ff]ile", "Util%..*Director", "FromFile", "FromPersist", "VersionFile", "DescFile", "AccountData",
    "%.SaveTex", "%.Dump", "%.DoFile", "AddCueSheet", "Register.*Settings", "LoadAssetBundle", "ReadManifest",
    "ResourceManager%..*Init", "%.SaveToJson", "%.LoadFromJson",
    -- the network
    "^UpdateManager", "NetworkManager", "Socket", "^TelnetManager", "Networking", "RemoteImage", "^MiniClientUtil",
    "Mini", "Download", "Upload", "HTTP", "Url", "URL", "LocalIP", "Review", "^TapTap", "WebView",
    "^CirrixSDK%.Open",
    -- or the process.
    "RunCmd", "%.Quit$", "Profiler$", "%.Reboot$", "%.ResetGame$", "^CrashReportTestUtil", "Clipboard",
    -- These run texts, hook the interpreter and rewrite the classes that the walk calls.
    "^BindingKit%.ScriptState", "^BindingKit%.Injection%.", "^ScriptProfiler",
    -- These decide where the next boot looks for its scripts and patches.
    "^GameConst", "^Config%..*InEditor", "%.BootScript", "%.GamePrefabPath",
}

local function isLeftOut(path)
    for _, pattern in ipairs(leftOut) do
        if path:find(pattern) then return true end
    end
end

local function sortedKeys(map)
    local keys = {}
    for key in next, map do keys[#keys + 1] = type(key) == "string" and key or nil end
    table.sort(keys)
    return keys
end

-- The fuzzer's bytes, as choices. Past their end the walk goes on by chance.

local input, at = "", 0

local function number(count)
    at = at + 2
    local high, low = input:byte(at - 1, at)
    return low and (high * 256 + low) % count or math.random(count) - 1
end

local function pick(list)
    if list and #list > 0 then return list[number(#list) + 1] end
end

-- The registry. The layout of the metatables is that of src/lua/ClassTables.cpp.

local members, classes, classOf = {}, {}, {}

local function classOfValue(value)
    local metatable = type(value) == "userdata" and debug.getmetatable(value)
    return metatable and classOf[metatable[1]]
end

local function addMember(class, member)
    if isLeftOut(member.path) then return end
    members[#members + 1] = member
    if class then class.members[#class.members + 1] = member end
end

local function collect(module, path, seen)
    if seen[module] or isLeftOut(path) then return end
    seen[module] = true
    local metatable = debug.getmetatable(module) or {}
    local variables, hostType = metatable[1], metatable[2]
    local class
    if variables then
        local _, baseType = debug.getupvalue(metatable.__index, 2)
        class = {path = path, table = module, baseType = baseType, members = {}, variables = variables}
        classes[#classes + 1], classOf[module] = class, class
        -- A library has neither type.
        if hostType ~= baseType then classOf[hostType] = class end
    else
        -- A module's metatable names the classes that wait for their first use.
        for _, name in ipairs(sortedKeys(metatable)) do local _ = module[name] end
    end

    for _, name in ipairs(sortedKeys(module)) do
        local member, memberPath = module[name], path == "" and name or path .. "." .. name
        if type(member) == "table" and name:find "^%u" then
            collect(member, memberPath, seen)
        elseif type(member) == "function" and path ~= "" and debug.getinfo(member, "S").what == "C" then
            addMember(class, {path = memberPath, call = member, types = {}, count = 1})
        end
    end
    for _, name in ipairs(sortedKeys(variables or {})) do
        local function read(object) return (object or module)[name] end
        local function write(object, value)
            local owner = object or module
            -- An event only takes a sum.
            local isSum, sum = pcall(function() return type(value) == "function" and owner[name] + value end)
            owner[name] = isSum and sum or value
        end
        -- Anything else is a constant.
        if type(variables[name]) == "userdata" and not classOfValue(variables[name]) then
            local memberPath = path .. "." .. name
            addMember(class, {path = memberPath, call = read, types = {path}, count = 1, isVariable = true})
            addMember(class, {path = memberPath .. "=", call = write, types = {path}, count = 2, isVariable = true})
        end
    end
end

-- The values to call with, under the names by which the host asks for them.

local valuesOfType, typeNames, known = {}, {}, setmetatable({}, {__mode = "k"})

local function offer(typeName, ...)
    if not valuesOfType[typeName] then valuesOfType[typeName], typeNames[#typeNames + 1] = {}, typeName end
    local list = valuesOfType[typeName]
    for _, value in ipairs {...} do list[#list < 200 and #list + 1 or 100 + number(100)] = value end
end

local function keep(value)
    local class = classOfValue(value)
    if not class or known[value] then return end
    known[value] = true
    while class do
        offer(class.path, value)
        class = classOf[class.baseType]
    end
end

local commonTypes = {"number", "number", "string", "string", "boolean", "function", "array", "Engine.Transform",
    "Engine.SceneObject", "Engine.Vector3"}

local function anyValue() return pick(valuesOfType[pick(number(3) == 0 and typeNames or commonTypes)]) end

local function valueOf(typeName)
    if not typeName then return anyValue() end
    -- A name without values is most likely that of a callback type.
    return pick(valuesOfType[typeName] or valuesOfType["function"])
end

-- The walk stays with one object for a while, since faults lie in what its members do together.

local subject, lastObject

local function turnTo(value)
    if not classOfValue(value) then return end
    local object = pcall(Object.GetType, value) and (value.SceneObject or value)
    -- Staying with the managers soon ends the scripts, and a new boot is slow.
    if object and object.Name == "Root" and number(16) > 0 then return end
    subject, lastObject = value, object or lastObject
end

local function chooseMember()
    if number(16) == 0 then turnTo(valueOf "Engine.Component") end
    local class = number(8) > 0 and classOfValue(subject)
    while class and classOf[class.baseType] and number(3) == 0 do class = classOf[class.baseType] end
    local member = class and pick(class.members)
    if member then return member, subject end
    return pick(members)
end

-- Most calls would end at the argument checks, so each member learns from their complaints.
local function learn(member, message)
    local index, expected = tonumber(message:match "bad argument #(%d+)"), message:match "%(([%w%._ ]-) expected"
    if message:find "no overload" then
        member.count, member.hasOneForm = (member.count + 1) % 10, true
    elseif message:find "invalid arguments to" then
        member.count, member.types = number(6), {member.types[1]}
    elseif expected and (index or member.isVariable) then
        if member.types[index or 2] == expected then return false end
        member.types[index or 2] = expected
    else
        member.isReadOnly = message:find "is read%-only"
        return false
    end
    return true
end

local function argumentsFor(member, self)
    local arguments = {}
    for i = 1, member.count do arguments[i] = valueOf(member.types[i]) end
    if member.isVariable and not valuesOfType[member.types[1]] then arguments[1] = nil end
    if self and (member.types[1] or ""):find "^%u" then arguments[1] = self end
    return arguments
end

local repeatCall

local function callMember(member, self)
    if member.isReadOnly then return end
    if not (member.isVariable or member.hasOneForm) and number(4) == 0 then member.count = member.count + 1 end
    for attempt = 1, 20 do
        local arguments, count = argumentsFor(member, self), member.count
        if attempt == 1 and count > 0 and number(6) == 0 then
            arguments[member.isVariable and 2 or number(count) + 1] = number(2) == 0 and anyValue() or nil
        end

        if trace then print(member.path, unpack(arguments, 1, count)) end
        turnTo(arguments[1])
        local function call() return member.call(unpack(arguments, 1, count)) end
        -- Copying an object into itself over and over would double the scene each time.
        repeatCall = not member.path:find "Instantiate" and call
        local ok, result = pcall(call)
        if ok and number(4) == 0 then turnTo(result) end
        -- Only host objects are kept: a text might be a real path.
        if ok then return keep(result) end
        if type(result) ~= "string" or not learn(member, result) then return end
    end
end

local function callOne() callMember(chooseMember()) end

-- Callbacks run in the middle of things, and these make the worst of it. One walk allows only so many.

local callbacksLeft = 0

local meddlings = {
    Object.DestroyNow,
    function(object) Object.DestroyNow(object.Transform.Parent.SceneObject) end,
    function(object) Object.DestroyNow(pick(object:GetComponents(Engine.Component):ToTable())) end,
    function(object) object:SetActive(not object.ActiveSelf) end,
    function(object) object.Transform.Parent.SceneObject:SetActive(number(2) == 0) end,
    function(object) object.Transform:SetParent(valueOf "Engine.Transform", false) end,
    function(object) object.Transform:SetAsFirstSibling() end,
    function(object) SceneObject.New("b", object.Transform.Parent) end,
    function(object) keep(object:AddComponent(valueOf "class of engine objects")) end,
    function() Object.DestroyNow(Engine.Screen.Capture()) end,
    function() if not pcall(repeatCall) then callbacksLeft = 0 end end,
    function() error "failed" end,
    callOne, callOne,
}

function Meddle(object)
    callbacksLeft = callbacksLeft - 1
    if callbacksLeft < 0 then return end
    local choice = number(#meddlings) + 1
    if trace then print("meddle", choice, object) end
    meddlings[choice](object)
end

local function meddlerFor(object) return function() Meddle(object) end end

-- Its life-cycle steps are callbacks from inside the scene's own walks.
local function addMeddlingComponent(object)
    local component = object:AddComponent(LuaComponent)
    component.LuaFilename = "components/meddler.lua"
    component:ManualAwake()
end

-- What there is to begin with.

local function stockPlainValues()
    local extremes = {-1, 1e-30, 4000, 1e5, 1e9, 2 ^ 31 - 1, -2 ^ 31, 1e30, -3e38, 1 / 0, -1 / 0, 0 / 0}
    offer("number", 0, 0, 0, 1, 1, 1, 2, 2, 3, 4, 0.01, 0.5, 0.5, 8, 20, 64, 100, 300, unpack(extremes))
    offer("boolean", true, false)
    offer("string", "", "a", "1", "{0}{", "[]", '{"a":1}', "\255\0", "中ไทย😀 e\204\129\n\tשלום", ("x "):rep(500),
        "<b><link=1>x</link><size=900><sprite=0><color=#f00>y", "<size=-1e30><size=1e30%>a<space=1e30>b", "yyyy-MM",
        "_MainTex", "_Color", "UI/Default", "UI", "boot", "door", "Item", "Assets/Builtin/Panel.png",
        "Assets/Builtin/MessageBox.prefab", "Assets/Door.prefab", "Assets.bundle", "return 1")
    offer("string or byte array", "", "a", ("\255"):rep(40), Engine.Texture.New(3, 3):EncodePng())
    offer("table", {}, {1, 2, 3}, {a = 1})
    offer("map", {}, {a = "b"}, {a = 1})
    offer("array", {}, {0, 1, 2}, {0, 2, 1, 1e9, -1, 0}, {0xD800, 65}, {"a", "b"})
    offer("function", anyValue, function() Meddle(lastObject) end, function(object) Object.DestroyNow(object) end)
    offer("stranger", newproxy(), int64.new "-9223372036854775808", coroutine.create(print))

    for _, name in ipairs {"Vector2", "Vector3", "Vector4", "Quaternion", "Color", "Rect"} do
        local function new(x, y) return Engine[name].New(unpack({x, y, y, x}, 1, tonumber(name:sub(-1)) or 4)) end
        for _, x in ipairs {0, 0.5, 1, 10, 60} do keep(new(x, x)) keep(new(x, 1)) keep(new(30, x)) end
        for _, x in ipairs(extremes) do keep(new(x, x)) keep(new(1, x)) end
        offer("array", {new(0, 0), new(0, 1), new(1, 1)}, {new(0 / 0, 1), new(1e30, 1), new(0, -1e30)})
    end
    for _, class in ipairs(classes) do
        for _, name in ipairs(sortedKeys(class.variables)) do keep(class.variables[name]) end
    end
end

local function componentsBelow(object)
    local found = {}
    for _, component in ipairs(object:GetComponentsInChildren(Engine.Component):ToTable()) do
        if component.Name ~= "Holder" then found[#found + 1] = component end
    end
    return found
end

local function keepTree(object)
    for _, component in ipairs(componentsBelow(object)) do
        keep(component)
        keep(component.SceneObject)
    end
end

local bootsOnItsOwn = {LuaManager = true, ResourceManager = true, ["Client.Game"] = true, ["Client.Launcher"] = true}

local function sceneObjects()
    local objects = {}
    for i, transform in ipairs(Object.FindComponents(Engine.Transform):ToTable()) do
        objects[i] = transform.SceneObject
    end
    return objects
end

local function clearAllBut(spared)
    for _, object in ipairs(sceneObjects()) do
        if not spared[object] then Object.DestroyNow(object) end
    end
    for typeName, list in pairs(valuesOfType) do
        local alive = {}
        for _, value in ipairs(list) do
            if select(2, pcall(Object.IsAlive, value)) ~= false then table.insert(alive, value) end
        end
        valuesOfType[typeName] = alive
    end
end

-- Gives back what components need in order to draw, by the name of the variable that takes it.
local function stockAssets()
    local texture, mesh, Vector3 = Engine.Texture.New(8, 8), Engine.Mesh.New(), Engine.Vector3.New
    mesh.Vertices, mesh.Triangles = {Vector3(0, 0, 5), Vector3(0, 1, 5), Vector3(1, 0, 5)}, {0, 1, 2}
    local parts = {
        Texture = texture,
        Sprite = Engine.Sprite.New(texture, nil, Engine.Vector2.New(), 100, Engine.Vector4.New(2, 2, 2, 2)),
        SharedMaterial = Engine.Material.New(Engine.Shader.Find "Sprites/Default"),
        Mesh = mesh,
        Text = "Some <link=1>text</link>",
    }
    for _, name in ipairs(sortedKeys(parts)) do keep(parts[name]) end
    keep(Engine.RenderTexture.New(8, 8))
    keep(PResourceManager.LoadAsset "Assets/Door.prefab")
    keep(PResourceManager.LoadBundle("Assets.bundle").Bundle)
    keep(Stdlib.IO.Stream.New "two\nlines")
    keep(Engine.Curve.New {Engine.Curve.Key.New(0, 0), Engine.Curve.Key.New(1, 1)})
    return parts
end

-- Stands between an object and the canvas, which would otherwise fall to every attack on a parent.
local function newHolder(canvas)
    local holder = SceneObject.New("Holder", canvas.Transform):AddComponent(Engine.RectTransform)
    holder:Stretch()
    return holder
end

local function addOneOf(class, canvas, parts)
    local ok, component = pcall(SceneObject.AddComponent, SceneObject.New("a", newHolder(canvas)), class.table)
    if not (ok and component) then return end
    for name, part in pairs(parts) do pcall(function() component[name] = part end) end
    if component:IsA(Engine.UI.LayoutGroup) then
        for _ = 1, 3 do SceneObject.New("b", component.Transform):AddComponent(Engine.UI.Image) end
    end
end

-- A component of every class and some real templates, on one canvas.
local function stockCanvas()
    local canvas, parts = SceneObject.New("Canvas"):AddComponent(Engine.Canvas), stockAssets()
    canvas.SceneObject:AddComponent(Engine.UI.GraphicRaycaster)
    for _, class in ipairs(classes) do
        if pcall(Object.IsA, canvas, class.table) and not bootsOnItsOwn[class.path] then
            offer("class of engine objects", class.table)
            addOneOf(class, canvas, parts)
        end
    end
    canvas:GetComponentInChildren(Engine.MeshFilter).SceneObject:AddComponent(Engine.MeshRenderer)
    local field = canvas:GetComponentInChildren(Engine.UI.InputField)
    field.TextComponent = field.SceneObject:AddComponent(Engine.UI.Text)
    for _, name in ipairs {"Panel", "Bag", "Door", "window"} do
        Object.Instantiate(PResourceManager.LoadObject("Assets/" .. name .. ".prefab"), newHolder(canvas))
    end
    keepTree(canvas)

    local components = componentsBelow(canvas)
    for _ = 1, 30 do addMeddlingComponent(pick(components).SceneObject) end

    local destroyed = SceneObject.New "Destroyed"
    keepTree(destroyed)
    Object.DestroyNow(destroyed)
    return canvas
end

-- Whatever can be had without arguments: new objects, single instances, and the values of variables.
local function stockResults()
    for _, member in ipairs(members) do
        local isGetter = member.isVariable and member.count == 1
        if isGetter or member.path:find "%.New$" then
            local owner = isGetter and pick(valuesOfType[member.types[1]])
            keep(select(2, pcall(member.call, unpack {owner or nil})))
        end
    end
end

-- Gives the object at hand listeners, neighbours and a user, which single calls would seldom bring together.
local function playWith(object)
    local Input, component = Engine.Input, pick(object:GetComponents(Engine.Component):ToTable())
    local choice = number(7)
    if trace then print("play", choice, component) end
    if choice == 0 then
        keep(object:AddComponent(valueOf "class of engine objects"))
    elseif choice == 1 then
        valueOf("Engine.Transform"):SetParent(object.Transform, false)
    elseif choice == 2 then
        for _, name in ipairs {"OnClick", "OnValueChanged", "OnEndEdit", "onDown"} do
            if component[name] then component[name]:AddListener(meddlerFor(object)) end
        end
    elseif choice == 3 then
        Engine.EventSystems.EventSystem.Selected = object
        Input.InjectText(valueOf "string")
        Input.InjectKeyStroke(Engine.KeyCode[pick {"Backspace", "Delete", "LeftArrow", "UpArrow", "End", "Return"}])
    elseif choice == 4 then
        addMeddlingComponent(object)
    else
        local place = Engine.Vector2.New(object.Transform.Position.x, object.Transform.Position.y)
        Input.InjectPress(place)
        if number(2) == 0 then Input.InjectMove(valueOf "Engine.Vector2") end
        if number(4) > 0 then Input.InjectRelease(place) end
    end
end

-- Sets many variables of a component that is being laid out and drawn, and leaves it working.
local function reshape(component)
    local class = classOfValue(component)
    while class and class.table ~= Engine.Behaviour and class.table ~= Engine.Component do
        for _, member in ipairs(class.members) do
            if member.path:find "=$" and not member.path:find "Parent=" and number(3) == 0 then
                callMember(member, component)
            end
        end
        class = classOf[class.baseType]
    end
end

function Main()
    math.randomseed(Engine.Time.FrameCount)
    LuaManager.Instance:SetHotfix("components/meddler.lua", [[
        local function step(self) Meddle(self.gameObject) end
        return {Awake = step, Start = step, OnEnable = step, OnDisable = step, OnDestroy = step}]])
    collect(_G, "", {})
    stockPlainValues()

    local walks, canvas, hostObjects = 0, nil, {}
    for _, object in ipairs(sceneObjects()) do hostObjects[object] = true end

    function Walk(bytes)
        input, at, callbacksLeft, walks = bytes, 0, 0, walks + 1
        if walks % 25 == 1 or not (Object.IsAlive(canvas) and canvas.IsActiveAndEnabled) then
            -- The walk soon leaves few objects in working order.
            clearAllBut(hostObjects)
            canvas = stockCanvas()
        end
        if walks % 25 == 1 then stockResults() end
        callbacksLeft = 16
        local working = componentsBelow(canvas)
        for _ = 1, 6 do
            reshape(pick(working))
            reshape(pick(working))
            for _ = 1, 5 do callOne() end
            pcall(playWith, lastObject)
        end
    end
end
