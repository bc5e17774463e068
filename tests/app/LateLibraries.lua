local test = require "Scenario"
local Kit = BarcodeKit

local function loaded(library)
    local maps = assert(io.open("/proc/self/maps"))
    local found = maps:read("*a"):find(library, 1, true) ~= nil
    maps:close()
    return found
end

test("a headless game loads the window, web and sound libraries only when it first reaches them", function()
    test.Equal({loaded("libSDL2"), loaded("libcurl"), loaded("libopenal"), loaded("libsndfile")},
               {false, false, false, false})

    local request = Engine.Networking.WebRequest.Get(os.getenv("SERVER") .. "/word")
    request:Send()
    test.WaitUntil(function() return request.IsDone end)
    test.Equal({request.Text, loaded("libcurl"), loaded("libSDL2")}, {"lantern", true, false})
end)

test("a game loads the movie and barcode libraries when it first reaches them, and they work", function()
    test.Equal({loaded("libavcodec"), loaded("libswscale"), loaded("libZXing")}, {false, false, false})

    local player = Engine.SceneObject.New("Movie"):AddComponent(Engine.Video.VideoPlayer)
    player:Open("red.avi")
    player:Play()
    test.WaitUntil(function() return not player.IsPlaying end)
    test.Equal(player.Texture:GetPixel(8, 8).r > 0.7, true)
    test.Equal({loaded("libavcodec"), loaded("libZXing")}, {true, false})

    local code = Kit.BarcodeWriter.New():Write("lantern", 120, 120)
    test.Equal(Kit.BarcodeReader.New():Decode(code).Text, "lantern")
    test.Equal(loaded("libZXing"), true)

    -- The developers' console still opens over a game that loaded them late.
    local console = Engine.Object.Instantiate(Client.Game.Instance.ConsolePrefab)
    test.Frames(2)
    test.Equal(Engine.Object.IsAlive(console), true)
end)
