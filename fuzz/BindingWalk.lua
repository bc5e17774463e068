-- Calls the members of every declared class as the fuzzer's bytes say, with wrong, nil, destroyed and extreme
-- arguments. Each call must return or raise a script error. WALK_TRACE=1 prints the calls.
local trace = os.getenv "WALK_TRACE"

-- Members whose job is to touch files, the network or the process, by Lua pattern.
local leftOut = {
    "^Stdlib%.IO", "^PathUtil", "^UpdateManager", "NetworkManager", "Socket", "^TelnetManager", "WebRequest",
    "^URLHandler", "^TextureGrabTool", "RemoteImage", "Util%..*File", "Util%..*Director", "RunCmd", "GitBash",
    "Http", "Url", "URL", "LocalIP", "Dump", "%.Quit$", "Profiler$", "Sleep$", "Restart",
}

local function isLeftOut(path)
    for _, pattern in ipairs(leftOut) do
        if path:find(pattern) then return true end
    end
end

local members, classes, values, valuesOfType = {}, {}, {}, {}

-- The host names a value's type when it refuses it.
local function typeOf(value)
    local _, message = pcall(Engine.Random.Seed, value)
    return message and message:match "got (.-)%)" or "number"
end

local function offer(value, typeName)
    local list = valuesOfType[typeName] or {}
    valuesOfType[typeName], list[#list % 64 + 1] = list, value
end

local function keep(value)
    values[#values % 4096 + 1] = value
    offer(value, typeOf(value))
    if type(value) ~= "userdata" or not pcall(Engine.Object.GetType, value) then return end
    for _, class in ipairs(classes) do
        if select(2, pcall(Engine.Object.IsA, value, class.table)) == true then offer(value, class.path) end
    end
end

local function sortedKeys(map)
    local keys = {}
    for key in next, map do keys[#keys + 1] = type(key) == "string" and key or nil end
    table.sort(keys)
    return keys
end

local function collect(module, path, seen)
    if seen[module] or isLeftOut(path) then return end
    seen[module] = true
    local metatable = debug.getmetatable(module) or {}
    local variables = metatable[1]
    if variables then classes[#classes + 1] = {path = path, table = module} end
    -- A module's metatable names the classes that wait for their first use.
    for _, name in ipairs(variables and {} or sortedKeys(metatable)) do local _ = module[name] end

    for _, name in ipairs(sortedKeys(module)) do
        local member, memberPath = module[name], path == "" and name or path .. "." .. name
        if type(member) == "table" and name:find "^%u" then
            collect(member, memberPath, seen)
        elseif type(member) == "function" and path ~= "" and not isLeftOut(memberPath) then
            members[#members + 1] = {path = memberPath, call = member}
        end
    end
    for _, name in ipairs(sortedKeys(variables or {})) do
        if typeOf(variables[name]) == path then
            keep(variables[name])
        elseif not isLeftOut(path .. "." .. name) then
            local function read(object) return (object or module)[name] end
            local function write(object, value) (object or module)[name] = value end
            members[#members + 1] = {path = path .. "." .. name, call = read, owner = path}
            members[#members + 1] = {path = path .. "." .. name .. "=", call = write, owner = path, writes = true}
        end
    end
end

local function stock()
    for _, value in ipairs {0, 1, 2, 3, -1, 0.5, 100, 1e9, 2 ^ 31 - 1, -2 ^ 31, 1e30, -1e308, 1 / 0, 0 / 0, true, false,
        "", "a", "{0}{", "中ไทย😀 <b><link=1>x", "\255\0", ("x "):rep(500), "1", "[]", '{"a":1}', int64.new "-9223372036854775808",
        {}, {1, 2, 3}, {"a"}, function() end, error, io.stdin} do
        keep(value)
    end
    for _, number in ipairs {0, 1, -3, 1e30, 0 / 0} do
        for _, name in ipairs {"Vector2", "Vector3", "Vector4", "Quaternion", "Color", "Rect"} do
            keep(name == "Vector2" and Engine.Vector2.New(number, number) or Engine[name].New(number, number, number))
        end
    end
    -- A callback that pulls objects from under its caller.
    keep(function(...)
        for _, object in ipairs {...} do pcall(Engine.Object.DestroyNow, object) end
    end)

    local canvas = Engine.SceneObject.New "canvas"
    canvas:AddComponent(Engine.Canvas)
    for _, class in ipairs(classes) do
        offer(class.table, "class of engine objects")
        -- A second script host or game object would boot on its own.
        if not (class.path:find "Manager$" or class.path:find "^Client%.[GL]") then
            local ok, component = pcall(Engine.SceneObject.AddComponent, Engine.SceneObject.New("a", canvas.Transform), class.table)
            if ok and component then keep(component) keep(component.SceneObject) end
        end
    end
    local destroyed = Engine.SceneObject.New "destroyed"
    keep(destroyed)
    keep(destroyed.Transform)
    Engine.Object.DestroyNow(destroyed)
end

local function walk(input)
    local at = 0
    local function number(count)
        at = at + 2
        local high, low = input:byte(at - 1, at)
        return ((high or 0) * 256 + (low or 0)) % count
    end
    local function pick(list) return list and list[number(#list + 1)] end

    while at < #input do
        local member = members[number(#members) + 1]
        local count, arguments = member.owner and 2 or number(5), {}
        for i = 1, count do arguments[i] = pick(values) end
        if member.owner then arguments[1] = pick(valuesOfType[member.owner]) end

        -- Most calls end at the argument checks, so follow their complaints to get further.
        for _ = 1, 16 do
            if trace then print(member.path, unpack(arguments, 1, count)) end
            local ok, result = pcall(member.call, unpack(arguments, 1, count))
            if ok then
                -- A text might be a real path, and stays out.
                if type(result) == "userdata" then keep(result) end
                break
            end
            local message = type(result) == "string" and result or ""
            local index, expected = tonumber(message:match "bad argument #(%d+)"), message:match "%(([%w%._ ]-) expected"
            if message:find "no overload" then
                count = (count + 1) % 10
            elseif expected and (index or member.writes) then
                arguments[index or 2] = pick(valuesOfType[expected] or valuesOfType[expected:match "^%w+"])
            else
                break
            end
        end
    end
end

function Main()
    collect(_G, "", {})
    stock()
    Walk = walk
end
