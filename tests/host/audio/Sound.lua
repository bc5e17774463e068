-- "beep" is 0.2 s of WAV and "theme" 20 s of Ogg, both sines of amplitude 0.5; "once" and "march" play a second.
local test = require "Scenario"
local Status, Mixer, File = AudioKit.SoundStatus, AudioKit.Mixer, Stdlib.IO.File
local audio = AudioManager.Instance
local folder = Engine.Application.PersistentDataPath .. "/Audio/"

-- A change of volume fades in over a moment.
local function hears(level, what)
    test.Frames(3)
    test.Near(Mixer.Peak, level, 0.03, what)
end

test("a cue is loaded on demand, sounds at once and ends", function()
    AudioManager.LuaLoadSheet = function() audio:AddCueSheet("main", "Main.sheet", "Main.bank") end
    local playback = audio:Play "beep"
    local source = audio:FindSource "beep"
    test.Equal({playback.Status, source.Status, audio.cueTable.theme}, {Status.Playing, Status.Playing, "main"})
    hears(0.5)
    test.Frames(6)
    hears(0)
    test.Equal(source.Status, Status.PlayEnd)
    Engine.Routine.WaitSeconds(1.1)
    test.Equal({source.Name, source.SceneObject.ActiveSelf}, {"Idle", false})
    AudioManager.LuaLoadSheet = nil
end)

test("a button plays its cue", function()
    local button = Engine.SceneObject.New("Button"):AddComponent(ButtonSFX)
    button:AddCueEffect().cueName = "beep"
    button:OnButtonDown()
    hears(0.5)
    Engine.Routine.WaitSeconds(0.2)
end)

test("long music streams, and follows every volume", function()
    audio:Play("theme", 0.8)
    local source = audio:FindSource "theme"
    for i, row in ipairs {
        {0.4, function() source.SceneObject:SetActive(false) Engine.Routine.WaitSeconds(5) end},
        {0.2, function() audio:SetMusicVolume(0.5) audio:SetSoundVolume(0.1) end},
        {0.1, function() audio:SetCategoryVolume("Music", 0.5) end},
        {0.2, function() audio:SetCategoryParamControl("Music", "MusicVolume", 1) end},
        {0.1, function() audio:BatchSetParamControl("Distance", 5) end},
        {0.0, function() audio:Pause("theme", true) Engine.Routine.WaitSeconds(30) end},
        {0.1, function() audio:Pause("theme", false) end},
        {0.0, function() audio:Stop "theme" end},
    } do
        row[2]()
        hears(row[1], i)
    end
    test.Equal({source.Status, audio:GetGlobalParamValue "Distance", audio:GetGlobalParamValue "x"}, {Status.Stopped, 5, -1})
    audio:SetSoundVolume(1)
end)

test("a loop has no gap, and ends with its source", function()
    audio:Play("beep", 1, true)
    for _ = 1, 30 do hears(0.5) end
    audio:FindSourceAndProcess("beep", true, function(source) Engine.Object.Destroy(source.SceneObject) end)
    hears(0)
end)

test("unknown cues end stopped, and at most 30 sources stay in the pool", function()
    for _ = 1, 40 do test.Equal(audio:Play("unknown").Status, Status.Stopped) end
    local named = "the cue unknown: it is in none of the loaded sheets (main)"
    test.Equal({test.Logged(named), test.Logged "ErrorCueSheet", audio:FindSourceAll("unknown").Count}, {40, 0, 40})
    Engine.Routine.WaitSeconds(1.1)
    test.Equal(Engine.SceneObject.Find("AudioPool").Transform.ChildCount, 30)
end)

test("a patched file comes first, and damage is a logged error", function()
    test.Equal(audio:GetAudioFilePath "Packed.sheet", "Audio/Packed.sheet")
    audio:AddCueSheet("packed", "Packed.sheet", "Main.bank")
    File.WriteAllText(folder .. "Packed.sheet", '{"Cues": {"patched": {"Wave": "beep.wav", "Volume": 0.5}}}')
    audio:AddCueSheet("packed", "Packed.sheet", "Main.bank")
    test.Equal({audio:GetCueSheetName "packed", audio:GetCueSheetName "patched"}, {"packed", "packed"})
    audio:Play "patched"
    hears(0.25)

    local bank = File.ReadAllBytes(folder .. "Main.bank")
    File.WriteAllBytes(folder .. "Short.bank", bank:AsString():sub(1, 1000))
    bank[1000] = 255 - bank[1000]
    File.WriteAllBytes(folder .. "Flipped.bank", bank)
    test.Raises("cut short", audio.AddCueSheet, audio, "bad", "Main.sheet", "Short.bank")
    test.Raises("Absent.sheet", audio.AddCueSheet, audio, "bad", "Absent.sheet")
    audio:RegisterSoundSettings "Main.bank"
    audio:AddCueSheet("flipped", "Main.sheet", "Flipped.bank")
    test.Equal(audio:Play("beep").Status, Status.Stopped)
    test.Equal({test.Logged "Cannot load the cue sheet", test.Logged "Cannot register", test.Logged "damaged"}, {2, 1, 1})
end)

test("a settings file defines the categories", function()
    audio:AddCueSheet("main", "Main.sheet")
    audio:RegisterSoundSettings "Game.settings"
    Engine.Routine.WaitSeconds(0.3)
    audio:Play "beep"
    hears(0.1)
end)

test("a cue's marks and beats call back when the mix reaches them, a looping cue's marks each round", function()
    local Sequencer, BeatSync = AudioKit.AudioKitAtomExSequencer, AudioKit.AudioKitAtomExBeatSync
    local events, names, beats = {}, {}, {}
    local function onEvent(info)
        -- The end is noticed within the frame that mixes it.
        local time = string.format(info.Type == Sequencer.EventInfo.EventType.End and "%.1f" or "%.2f", info.Time)
        events[#events + 1] = string.format("%s %s %s %s", info.CueName, tostring(info.Type), info.Name, time)
    end
    local function onName(name) names[#names + 1] = name end
    local function onBeat(info) beats[#beats + 1] = string.format("%d %.2f %g", info.BeatIndex, info.Time, info.Bpm) end
    Sequencer.Reached = Sequencer.Reached + onEvent
    Sequencer.MarkReached = Sequencer.MarkReached + Sequencer.EventCbFunc(onName)
    BeatSync.Beat = BeatSync.Beat + onBeat

    audio:AddCueSheet("beats", "Beats.sheet", "Beats.bank")
    local once = audio:Play "once"
    test.WaitUntil(function() return once.Status ~= Status.Playing end)
    test.Equal(events[1], "once Mark half 0.50")
    test.Equal(events[2], "once End  1.0")
    local march = audio:Play "march"
    Engine.Routine.WaitSeconds(2.1)
    march:Stop()
    test.Frames(3)
    test.Equal({unpack(events, 3)}, {"march Mark early 0.25", "march Mark late 0.75", "march Mark early 1.25", "march Mark late 1.75"})
    test.Equal(names, {"half", "early", "late", "early", "late"})
    test.Equal(beats, {"0 0.00 120", "1 0.50 120", "2 1.00 120", "3 1.50 120", "4 2.00 120"})

    local info = AudioKit.AudioRoot.GetCueSheet("beats"):GetCueInfo("march")
    test.Equal({info.Bpm, info.Loop, info.Marks.Length, info.Marks[0].Name, info.Marks[1].Time}, {120, true, 2, "early", 0.75})
    Sequencer.Reached = Sequencer.Reached - onEvent
    BeatSync.Beat = BeatSync.Beat - onBeat
end)

test("a callback that raises leaves the other events of its frame told", function()
    test.allowUncaught = true
    local Sequencer = AudioKit.AudioKitAtomExSequencer
    local names = {}
    local function onName(name) names[#names + 1] = name end
    local function raise(info) if info.Name == "first" then error("in the mark") end end
    Sequencer.MarkReached = Sequencer.MarkReached + Sequencer.EventCbFunc(onName)
    Sequencer.Reached = Sequencer.Reached + raise
    local twice = audio:Play "twice"
    test.WaitUntil(function() return twice.Status ~= Status.Playing end)
    test.Equal({names, test.Logged("in the mark")}, {{"first", "second"}, 1})
    Sequencer.Reached = Sequencer.Reached - raise
end)
