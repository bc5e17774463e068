local test = require "Scenario"
local E = Engine

local function load(name) return PResourceManager.LoadObject("Assets/Fx/" .. name .. ".prefab") end

local function shown(levels)
    local names = {}
    for _, name in ipairs {"Low", "Mid", "High", "Both"} do
        if levels.Transform:Find(name).SceneObject.ActiveSelf then names[#names + 1] = name end
    end
    return table.concat(names, " ")
end

-- Listens to an event, and gives what each call brought.
local function listen(event)
    local heard = {}
    EventManager.RegisterLuaEvent(event, function(_, name, sender) heard[#heard + 1] = name .. " " .. sender end, {})
    return heard
end

test("the effect level shows its lists, once control is on", function()
    Client.Game.SetConfig("enable_effect_control", "True")
    Client.Game.SetConfig("effect_level", "0")
    test.Equal(shown(load("Levels")), "High")
    Client.Game.SetConfig("enable_effect_control", "true")
    for _, case in ipairs {
        {nil, "Low Mid Both"}, {"0", "Low Both"}, {" -1 ", "Low Mid High Both"}, {"abc", "Low Mid Both"},
        {"7", "Low Mid High Both"}, {"1.5", "Low Mid Both"}, {"+2", "Low Mid High Both"},
    } do
        Client.Game.SetConfig("effect_level", case[1])
        test.Equal(shown(load("Levels")), case[2], case[1])
    end

    -- Read again only when enabled again.
    local levels = load("Levels")
    Client.Game.SetConfig("effect_level", "0")
    test.Frames(1)
    test.Equal(shown(levels), "Low Mid High Both")
    levels:SetActive(false)
    levels:SetActive(true)
    test.Equal(shown(levels), "Low Both")
end)

test("a system's end reaches the scripts with its sender, and its actions follow, the delayed ones later", function()
    local heard = listen("EVT_PS_STOP_ACTION")
    local burst = load("Burst")
    local flag, holder = burst.Transform:Find("Flag"), burst.Transform:Find("Holder")
    local sparks = burst.Transform:Find("Sparks"):GetComponent(E.ParticleSystem)
    test.WaitUntil(function() return #heard > 0 end)
    test.Equal(heard, {"EVT_PS_STOP_ACTION burst"})
    test.Equal({flag.SceneObject.ActiveSelf, flag.Parent == holder, sparks.IsPlaying}, {false, true, true})
    test.Near(flag.Position, E.Vector3.New(2, 0, 0))
    local dial = burst.Transform:Find("Dial"):GetComponent(E.Animator)
    test.Equal({dial:GetInteger("stage"), dial:GetFloat("heat"), dial:GetBool("lit")}, {3, 0.5, false})
    test.Frames(8)
    test.Equal({flag.SceneObject.ActiveSelf, dial:GetBool("lit")}, {false, true})
    test.Frames(4)
    test.Equal(flag.SceneObject.ActiveSelf, true)
end)

test("a delayed action whose target died does nothing", function()
    local heard = listen("EVT_PS_STOP_ACTION")
    local burst = load("Burst")
    test.WaitUntil(function() return #heard > 0 end)
    E.Object.Destroy(burst.Transform:Find("Holder/Flag").SceneObject)
    test.Frames(15)
    test.Equal({#heard, test.Logged("destroyed")}, {1, 0})
end)

test("a looping relay without a sender plays its system again after its delay, and acts on nothing", function()
    local heard = listen("EVT_PS_STOP_ACTION")
    local looped = load("Looped")
    local system = looped:GetComponent(E.ParticleSystem)
    test.WaitUntil(function() return system.StartDelayMultiplier > 0 end)
    test.Near(system.StartDelayMultiplier, 0.3)
    test.Equal({system.IsPlaying, system.ParticleCount, #heard}, {true, 0, 0})
    test.Equal(looped.Transform:Find("Flag").SceneObject.ActiveSelf, false)
    test.WaitUntil(function() return system.ParticleCount > 0 end)
end)

test("an action without a target ends the actions and the system stays stopped", function()
    local heard = listen("EVT_PS_STOP_ACTION")
    local broken = load("Broken")
    local system = broken:GetComponent(E.ParticleSystem)
    test.WaitUntil(function() return #heard > 0 end)
    test.Frames(2)
    test.Equal({system.IsPlaying, broken.Transform:Find("Flag").SceneObject.ActiveSelf}, {false, false})
    test.Equal(test.Logged("no scene object"), 1)
end)

test("a particle that hits an object reaches the scripts and runs the actions", function()
    local heard = listen("EVT_PS_COLLISION")
    local wall = E.SceneObject.New("Wall"):AddComponent(E.BoxCollider)
    wall.Transform.Position, wall.Size = E.Vector3.New(0, 0, 2), E.Vector3.New(4, 4, 0.5)
    local hit = load("Hit")
    test.WaitUntil(function() return #heard > 0 end)
    test.Equal(heard, {"EVT_PS_COLLISION hit"})
    test.Equal(hit.Transform:Find("Mark").SceneObject.ActiveSelf, false)
end)

test("a material's alpha swings from 0.2 up to 1 and back down, a step each 0.1 s", function()
    local material = PResourceManager.LoadObject("Assets/Fx/Dress.mat", nil, E.Material, nil)
    load("Dress")
    local alphas, low, high = {}, 1, 0
    for _ = 1, 200 do
        test.Frames(1)
        local a = material:GetColor("_MainColor").a
        if alphas[#alphas] ~= a then alphas[#alphas + 1] = a end
        low, high = math.min(low, a), math.max(high, a)
    end
    test.Near(alphas[2], 0.28)
    test.Near(high, 1)
    test.Near(low, 0.2)
    test.Near(material:GetColor("_MainColor").g, 0.5)
    -- Up in ten steps, down in ten, and up again.
    test.Near(alphas[11], 1)
    test.Near(alphas[21], 0.2)
    test.Near(alphas[23], 0.36)
end)
