-- "beep" is 0.2 s of sound and "hum" 3 s, both at half of full scale.
local test = require "Scenario"
local Mixer, SceneObject, PlayType = AudioKit.Mixer, Engine.SceneObject, SoundTrigger.PlayType
local audio = AudioManager.Instance

local function playing(cue)
    local count = 0
    local sources = audio:FindSourceAll(cue)
    for i = 0, sources.Length - 1 do
        if sources[i].Status == AudioKit.SoundStatus.Playing then count = count + 1 end
    end
    return count
end

test("a clip's event reaches scripts once for each argument, and plays its cue once", function()
    audio:AddCueSheet("main", "Main.sheet")
    local heard = {}
    EventManager.RegisterLuaEvent("EVT_ANIMATION", function(_, event, name, argument)
        heard[#heard + 1] = {event, name, argument}
    end, heard)
    PResourceManager.LoadObject("Assets/Anim/Striker.prefab")
    test.Frames(8)
    test.Equal(heard, {})
    test.Frames(4)
    test.Equal(heard, {{"EVT_ANIMATION", "hit", "a"}, {"EVT_ANIMATION", "hit", "b"}})
    test.Equal({playing "beep", playing "hum"}, {1, 0})
    test.WaitUntil(function() return Mixer.Peak > 0.45 end, "the beep sounds")
end)

test("a sound trigger sounds when its object is enabled, and stops when it is disabled", function()
    local object = SceneObject.New("Humming")
    object:SetActive(false)
    local trigger = object:AddComponent(SoundTrigger)
    local play, stop = trigger:AddCueTrigger(), trigger:AddCueTrigger()
    play.cueName = "hum"
    stop.cueName, stop.type = "hum", PlayType.STOP_ON_DISABLE
    test.Raises("has no cue trigger 2", trigger.MoveBackwardCueTrigger, trigger, 1)
    test.Equal(trigger.cueTriggers.Length, 2)
    object:SetActive(true)
    test.Frames(3)
    test.Equal(playing "hum", 1)
    test.WaitUntil(function() return Mixer.Peak > 0.45 end, "the hum sounds")
    object:SetActive(false)
    test.Frames(1)
    test.Equal(playing "hum", 0)
    test.WaitUntil(function() return Mixer.Peak < 0.01 end, "the hum stops")
end)

test("a delayed entry stops and plays only after its delay", function()
    local object = SceneObject.New("Later")
    object:SetActive(false)
    local trigger = object:AddComponent(SoundTrigger)
    local entry = trigger:AddCueTrigger()
    entry.cueName, entry.delayTime, entry.stopFirst = "beep", 0.5, true
    object:SetActive(true)
    test.Frames(20)
    test.Equal(playing "beep", 0)
    test.Frames(6)
    test.Equal(playing "beep", 1)
    Engine.Object.DestroyNow(object)
end)

test("a script holds an entry's delayed play, and a stopped one never sounds", function()
    local Routine = Engine.Routine
    local cases = {
        {"a sound trigger", SoundTrigger, "AddCueTrigger"},
        {"a button", ButtonSFX, "AddCueEffect"},
    }
    for _, case in ipairs(cases) do
        local name, class, add = unpack(case)
        local sounds = SceneObject.New(name):AddComponent(class)
        local entry = sounds[add](sounds)
        entry.cueName, entry.delayTime = "hum", 0.2
        local kept, dropped = sounds:PlayDelay(entry), sounds:PlayDelay(entry)
        test.Frames(12)
        test.Equal(playing "hum", 0, name)
        Routine.Start(function() Routine.Wait(kept) end)
        Routine.Stop(Routine.Start(function() Routine.Wait(dropped) end))
        test.Frames(8)
        test.Equal(playing "hum", 0, name)
        test.Frames(4)
        test.Equal(playing "hum", 1, name)
        audio:Stop "hum"
        Engine.Object.DestroyNow(sounds.SceneObject)
    end
end)

test("without AudioManager each failing entry is logged with its object's path", function()
    Engine.Object.DestroyNow(audio)
    local parent = SceneObject.New("Panel")
    local object = SceneObject.New("Chime", parent.Transform)
    object:SetActive(false)
    local trigger = object:AddComponent(SoundTrigger)
    trigger:AddCueTrigger().cueName = "beep"
    trigger:AddCueTrigger().cueName = "hum"
    object:SetActive(true)
    test.Equal(test.Logged("音频播放出错，节点:Panel/Chime"), 2)
end)
