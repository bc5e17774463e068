local test = require "Scenario"
local File = Stdlib.IO.File
local folder = Engine.Application.PersistentDataPath .. "/"

local function node(class, name, parent)
    local made = Engine.SceneObject.New(name or "node"):AddComponent(class)
    made.Name, made.Parent = name, parent
    return made
end

local function listen()
    local heard = {}
    EventManager.RegisterLuaEvent("EVT_SEQUENCE_UPDATE", function(_, _, ...) heard[#heard + 1] = {...} end, heard)
    return heard
end

test("new nodes: a plain one is a root without id or name, a kind only takes its word", function()
    local plain, action = Engine.SceneObject.New():AddComponent(CombatJson), Engine.SceneObject.New():AddComponent(CombatAction)
    test.Equal({plain.Type, plain.Id, plain.Name, plain.JsonText, plain.IsDirty}, {"Json", -1, "", "{}", false})
    test.Equal({action.Type, action.Id, action.Name, action.clientAction, action.serverAction, action.type},
               {"Action", 0, nil, true, false, "effect"})
    local waiting = Engine.SceneObject.New()
    waiting:SetActive(false)
    local later = waiting:AddComponent(CombatAction)
    test.Equal(later.Type, "Json")
    waiting:SetActive(true)
    test.Equal(later.Type, "Action")
end)

test("a node's information names the nodes from the root down, and a repeated word is an error", function()
    local sequence = node(CombatSequence, "s1")
    local frame = node(CombatFrame, "f1", node(CombatSkill, "k1", sequence))
    test.Equal(frame:Info(), '{\n  "Sequence": "s1",\n  "Skill": "k1",\n  "Frame": "f1"\n}')
    test.Raises("already has a property named Skill", function() node(CombatSkill, "k2", frame.Parent):Info() end)
    -- A chain that comes back to itself ends at its first repeated word.
    sequence.Parent = frame
    test.Raises("already has a property named Frame", frame.Info, frame)
    local plain = node(CombatJson, "alone")
    plain.Parent = plain
    test.Raises("already has a property named Json", plain.Info, plain)
end)

test("a load keeps the file's name and tells the scripts once; a refresh tells nothing", function()
    Stdlib.IO.Directory.CreateDirectory(folder .. "combat/skills")
    local path = folder .. "combat/skills/fire.json"
    File.WriteAllText(path, '{"b": 1, "a": {"z": 2, "y": [3]}}')
    local heard = listen()
    local sequence = node(CombatSequence, "s1")
    test.Equal(sequence:LoadFromJson(path), true)
    test.Equal({sequence.Filename, sequence.IsDirty, #heard}, {"fire.json", true, 1})
    test.Equal(heard[1], {"Sequence", '{"b": 1, "a": {"z": 2, "y": [3]}}', '{\n  "Sequence": "s1"\n}'})
    sequence:Refresh()
    test.Equal({#heard, sequence.JsonText}, {1, '{\n  "b": 1,\n  "a": {\n    "z": 2,\n    "y": [\n      3\n    ]\n  }\n}'})

    test.Equal(sequence:LoadFromJson(folder .. "combat/absent.json"), false)
    test.Equal({test.Logged("Can not open file: " .. folder .. "combat/absent.json"), sequence.Filename, #heard}, {1, "fire.json", 1})
    EventManager.UnregisterLuaEvents(heard)
end)

test("text that is no object is an error, and the node keeps the text with the last object", function()
    local frame = node(CombatFrame, "f")
    frame.JsonText = '{"kept": true}'
    for _, text in ipairs {"[1, 2]", "{broken"} do
        test.Raises("", function() frame.JsonText = text end)
        test.Equal(frame.JsonText, text)
    end
    frame:Refresh()
    test.Equal(frame.JsonText, '{\n  "kept": true\n}')
end)

test("a saved file loads back with its members in order, and a failed save leaves the file as it was", function()
    local fresh = node(CombatSkill, "k")
    fresh:SaveToJson(folder .. "fresh.json")
    test.Equal(File.ReadAllText(folder .. "fresh.json"), "{}")

    local source, copy = node(CombatSkill, "k"), node(CombatSkill, "k2")
    source.JsonText = '{"zeta": 1, "alpha": {"m": 2, "b": 3}}'
    source:SaveToJson(folder .. "saved.json")
    test.Equal(copy:LoadFromJson(folder .. "saved.json"), true)
    test.Equal(copy.JsonText, '{\n  "zeta": 1,\n  "alpha": {\n    "m": 2,\n    "b": 3\n  }\n}')

    local unparsed = Engine.SceneObject.New():AddComponent(CombatAction)
    pcall(function() unparsed.JsonText = "{" end)
    test.Raises("cannot be parsed", unparsed.SaveToJson, unparsed, folder .. "saved.json")
    test.Equal(File.ReadAllText(folder .. "saved.json"), '{\n  "zeta": 1,\n  "alpha": {\n    "m": 2,\n    "b": 3\n  }\n}')
end)
