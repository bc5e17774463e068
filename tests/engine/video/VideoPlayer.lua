local test = require "Scenario"
local E = Engine

local function newPlayer()
    local player = E.SceneObject.New("Movie"):AddComponent(E.Video.VideoPlayer)
    local heard = {ready = 0, finished = 0, shown = {}, failures = {}, sought = {}}
    player.Ready = player.Ready + function() heard.ready = heard.ready + 1 end
    player.Finished = player.Finished + function() heard.finished = heard.finished + 1 end
    player.FrameShown = player.FrameShown + function(_, index) heard.shown[#heard.shown + 1] = index end
    player.Failed = player.Failed + function(_, reason) heard.failures[#heard.failures + 1] = reason end
    player.Sought = player.Sought + function(_, time) heard.sought[#heard.sought + 1] = time end
    return player, heard
end

local function colourAt(player)
    local colour = player.Texture:GetPixel(32, 24)
    return colour.r > 0.7 and "red" or colour.b > 0.7 and "blue" or tostring(colour)
end

test("a movie plays into its texture at its own pace, once", function()
    local player, heard = newPlayer()
    player:Open("red-blue.avi")
    test.Equal({player.Width, player.Height, player.Texture.Width, player.Length}, {64, 48, 64, 2})
    player:Play()
    test.WaitUntil(function() return player.Time >= 0.5 end)
    test.Equal(colourAt(player), "red")
    test.WaitUntil(function() return player.Time >= 1.5 end)
    test.Equal(colourAt(player), "blue")
    test.WaitUntil(function() return not player.IsPlaying end)
    test.Equal({heard.ready, heard.finished, heard.shown}, {1, 1, {0, 1, 2, 3, 4, 5, 6, 7}})
    test.Frames(10)
    test.Equal(heard.finished, 1)
end)

test("it seeks, pauses, stops and loops", function()
    local player, heard = newPlayer()
    player:Open("red-blue.avi")
    player:Seek(1.3)
    -- A new component starts at the next frame.
    test.Frames(2)
    test.Equal({colourAt(player), heard.sought, heard.shown}, {"blue", {1.3}, {5}})
    player:Pause()
    test.Frames(5)
    test.Near(player.Time, 1.3)
    player:Stop()
    test.Frames(1)
    test.Equal({player.Time, colourAt(player), player.IsPlaying}, {0, "red", false})

    player.Loop = true
    player:Play()
    test.WaitUntil(function() return player.Time >= 0.3 and #heard.shown > 10 end)
    test.Equal(heard.finished, 0)
end)

test("its sound plays through the mixer", function()
    local player = newPlayer()
    player:Open("tone.avi")
    player:Play()
    test.Frames(10)
    local samples, crossings = AudioKit.Mixer.Samples, 0
    for i = 2, samples.Length / 2 - 1 do
        crossings = crossings + ((samples[2 * i - 2] < 0) ~= (samples[2 * i] < 0) and 1 or 0)
    end
    -- 440 Hz over a frame of 0.02 s.
    test.Near(crossings, 17.6, 2)
    test.Near(AudioKit.Mixer.Peak, 12000 / 32768, 0.05)
end)

test("what cannot be played says why", function()
    for _, name in ipairs {"absent.avi", "cut.avi"} do
        local player, heard = newPlayer()
        player:Open(name)
        player:Play()
        test.WaitUntil(function() return #heard.failures > 0 end, name)
        test.Contains(heard.failures[1], name)
        test.Equal(heard.ready, 0, name)
    end
end)

test("a movie player reports its status, its chapters as cue points and its subtitles", function()
    local Status = AudioKit.AudioKitMana.Player.Status
    local stage = require "Stage"
    local canvas = stage.New()
    local material = stage.Add(stage.Rect(canvas, "Movie", 0, 0, 64, 48), AudioKit.AudioKitManaMovieGraphic)
    local player, heard = material.Player, {statuses = {}, cues = {}, subtitles = {}, pauses = {}}
    player.OnStatusChange = player.OnStatusChange + function(status) heard.statuses[#heard.statuses + 1] = tostring(status) end
    player.OnCuePoint = player.OnCuePoint + function(point) heard.cues[#heard.cues + 1] = point.Name .. "@" .. point.Time end
    player.OnSubtitleChange = player.OnSubtitleChange + function(text)
        heard.subtitles[#heard.subtitles + 1] = tostring(player.Subtitle) .. " " .. type(text)
    end
    local asked = {}
    player.ShaderDispatch = function(info, additive)
        asked[#asked + 1] = {info.Width, info.HasSubtitles, tostring(info.Alpha), additive}
        return Engine.Shader.Find("UI/Default")
    end
    material.OnApplicationPause = material.OnApplicationPause + function(_, paused) heard.pauses[#heard.pauses + 1] = paused end

    player:SetFile("story.mkv")
    test.Equal({player:GetStatus(), player.MovieInfo.Height, player.CuePoints.Length}, {Status.Prep, 48, 2})
    player:Start()
    test.WaitUntil(function() return player.Time >= 0.5 end)
    test.Pixels({{32, 24, "#E61414"}}, Engine.Screen.Capture())
    test.LeaveAndReturn()
    test.WaitUntil(function() return player:GetStatus() == Status.PlayEnd end)
    test.Equal(heard.statuses, {"Prep", "Ready", "Playing", "PlayEnd"})
    test.Equal(heard.cues, {"Opening@0", "一章@1"})
    test.Equal(heard.subtitles, {"你好 userdata", "nil userdata", "Bye\nnow userdata", "nil userdata"})
    test.Equal({asked, heard.pauses, player.FrameInfo.Index}, {{{64, true, "None", false}}, {true, false}, 7})

    player:SetFile("cut.avi")
    player:Start()
    test.WaitUntil(function() return player:GetStatus() == Status.Error end)
    test.Equal(heard.statuses[#heard.statuses - 1], "Prep")
end)
