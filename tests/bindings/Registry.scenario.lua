-- The module words that scripts find, counted as the registry declares them: classes (structs among them), static
-- libraries and enumerations, callback constructors, and nested modules. A plain table below a word, or a class
-- table that holds nested types or constructors, counts as a nested module.
local test = require "Scenario"
local Inspector = InspectKit.Inspector

local function entriesOf(value)
    local entries, inspection = {}, Inspector.Inspect(value)
    for i = 0, inspection.Entries.Length - 1 do entries[#entries + 1] = inspection.Entries[i] end
    return entries, inspection.Kind
end

-- Counts of what lies below `table`, leaving out the names in `skip`.
local function count(table, skip, counts)
    counts = counts or {classes = 0, libraries = 0, enumerations = 0, constructors = 0, modules = 0}
    local holds = false
    for _, entry in ipairs(entriesOf(table)) do
        local value = rawget(table, entry.Name)
        if skip and skip[entry.Name] then
            -- the runtime's own
        elseif entry.Kind == "callback constructor" then
            counts.constructors, holds = counts.constructors + 1, true
        elseif entry.Kind == "enumeration" then
            counts.enumerations, holds = counts.enumerations + 1, true
        elseif entry.Kind == "class" or entry.Kind == "static library" or entry.Kind == "table" then
            local key = entry.Kind == "class" and "classes" or entry.Kind == "table" and "modules" or "libraries"
            counts[key], holds = counts[key] + 1, true
            if count(value, nil, counts) and entry.Kind ~= "table" then counts.modules = counts.modules + 1 end
        end
    end
    return holds, counts
end

local function counted(word, skip)
    local _, counts = count(_G[word], skip)
    return {counts.classes, counts.libraries, counts.enumerations, counts.constructors, counts.modules}
end

local function kinds(names)
    local found = {}
    for _, name in ipairs(names) do
        local value = _G[name]
        found[#found + 1] = value == nil and "absent" or select(2, entriesOf(value))
    end
    return found
end

-- Classes, static libraries, enumerations, callback constructors, nested modules.
local words = {
    {"ArmatureKit", {3, 0, 0, 1, 0}},
    {"MicKit", {1, 0, 0, 0, 0}},
    {"InspectKit", {3, 0, 0, 0, 0}},
    {"AudioKit", {19, 1, 4, 8, 9}},
    -- The runtime's base classes are registered before the words, and are not among them.
    {"BindingKit", {2, 0, 1, 2, 0}, {EventObject = true, UnstartedRoutine = true, Waits = true}},
    {"WebViewKit", {1, 0, 0, 0, 0}},
    {"VolumeKit", {0, 0, 0, 4, 0}},
    {"SkeletonKit", {6, 0, 0, 8, 5}},
    {"BarcodeKit", {11, 0, 2, 0, 3}},
    {"UiFxKit", {16, 0, 7, 0, 3}},
    {"CanvasParticleKit", {1, 0, 0, 0, 0}},
}

for _, row in ipairs(words) do
    local word, expected, skip = unpack(row)
    test(word .. " holds what it is counted to hold", function()
        test.Equal(counted(word, skip), expected, word)
    end)
end

test("the globals that stand beside their words", function()
    test.Equal(kinds {"ArmatureView", "ArmatureLoader"}, {"class", "static library"})
    test.Equal(kinds {"ScriptLog", "ScriptProfiler"}, {"static library", "static library"})
    test.Equal(kinds {"WebViewKit", "WebViewBridge"}, {"static library", "class"})
    test.Equal(kinds {"AudioStreamType", "AudioOutputDeviceType", "AudioOutputDevice", "SystemVolume"},
               {"enumeration", "enumeration", "class", "static library"})
    test.Equal(kinds {"MessageBox", "MessageBoxOptions", "DialogResult", "MessageBoxButtons"},
               {"class", "class", "enumeration", "enumeration"})
    test.Equal(kinds {"WebSocket", "WebSocketState", "CloseEventArgs", "ErrorEventArgs", "MessageEventArgs"},
               {"class", "enumeration", "class", "class", "class"})
end)

test("the classes that callback types name are class tables", function()
    local classes = {
        SkeletonKit.AnimationState, SkeletonKit.Engine.SkeletonRenderer, SkeletonKit.Engine.SkeletonGraphic,
        BarcodeKit.Result, BarcodeKit.ResultPoint, ArmatureKit.EventObject, AudioKit.AudioKitMana.Player,
        AudioKit.AudioKitManaMovieMaterialBase, Engine.Video.VideoPlayer,
    }
    for i, class in ipairs(classes) do test.Equal(select(2, entriesOf(class)), "class", i) end
    test.Equal(select(2, entriesOf(DialogResult)), "enumeration")
end)

test("engine classes that few scripts use are declared on first use, and the keyboard is a class", function()
    for _, key in ipairs {"Engine.MeshRenderer", "Engine.BoxCollider", "Engine.MeshCollider", "Engine.SphereCollider",
                          "Engine.CapsuleCollider", "Engine.Animation", "Engine.AnimationClip",
                          "Engine.AnimationState", "Engine.SkinWeights", "Engine.RenderTexture"} do
        test.Equal(type(package.preload[key]), "function", key)
    end
    test.Equal(select(2, entriesOf(require "Engine.RenderTexture")), "class")
    test.Equal({select(2, entriesOf(Engine.SkinWeights)), tostring(Engine.SkinWeights.FourBones)}, {"enumeration", "FourBones"})
    test.Equal(select(2, entriesOf(Engine.TouchScreenKeyboardNew)), "class")
end)

test("the game and the loading screen are classes, which scripts name as types", function()
    test.Equal({select(2, entriesOf(Client.Game)), select(2, entriesOf(Client.LoadSceneCanvas))}, {"class", "class"})
    local games = Engine.Object.FindComponents(Client.Game)
    test.Equal({games.Length, games[0] == Client.Game.Instance}, {1, true})
    test.Equal(type(Client.Game.Instance.FrameTime), "number")
end)
