local test = require "Scenario"
local audio = AudioManager.Instance

local function crossings(samples, from, to)
    local count = 0
    for i = from + 1, to - 1 do count = count + ((samples[i - 1] < 0) ~= (samples[i] < 0) and 1 or 0) end
    return count
end

test("headless, the microphone hears the game's own mix", function()
    local recorder = MicKit.Recorder.New()
    test.Equal({recorder.IsRecording, recorder.SampleRate}, {false, 44100})
    test.Equal(recorder:Start(), true)
    recorder:Read()
    audio:AddCueSheet("main", "Main.sheet", "Main.bank")
    audio:Play "tone"
    test.Frames(2)
    recorder:Read()
    -- 0.6 s at 0.02 s a frame.
    test.Frames(30)
    local samples = recorder:Read()
    test.Near(samples.Length, 0.6 * recorder.SampleRate, 2)
    test.Near(crossings(samples, 0, samples.Length) / 0.6, 880, 6)

    recorder:Stop()
    test.Frames(5)
    test.Equal({recorder.IsRecording, recorder:Read().Length}, {false, 0})
end)
