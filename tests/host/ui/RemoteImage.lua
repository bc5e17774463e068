local test, stage = require "Scenario", require "Stage"
local server = os.getenv("SERVER")
local image, remote

local function fetch(path, logged)
    remote.url = server .. path
    remote:UpdateImage()
    test.WaitUntil(function() return test.Logged(logged) == 1 end, path)
    test.Frames(2)
end

test("the picture is fetched at start, and failures leave it", function()
    image = stage.Box(stage.New(), "white", 0, 0, 100, 100)
    remote = stage.Add(image, PLOV_RemoteImage, {url = server .. "/red"})
    test.WaitUntil(function() return image.Sprite end)
    fetch("/missing", "Update image failed: HTTP/1.1 404")
    fetch("/text", server .. "/text is not a texture")
    fetch("/huge", server .. "/huge is not a texture")
    stage.Expect {{50, 50, "red"}}
end)

test("a new picture destroys the old one, and overtaken answers are dropped", function()
    local oldSprite = image.Sprite
    local old = oldSprite.Texture
    remote.url = server .. "/red"
    local overtaken = remote:StartRoutine(remote:DownloadInCo())
    fetch("/green", "/green) downloaded")
    test.WaitUntil(function() return not overtaken.IsRunning end)
    test.Equal(test.Logged("/red) downloaded"), 0)
    stage.Expect {{50, 50, "green"}}
    test.Equal({Engine.Object.IsAlive(old), Engine.Object.IsAlive(oldSprite)}, {false, false})

    local shown = image.Sprite
    local cleared = remote:StartRoutine(remote:DownloadInCo())
    remote:Clear()
    test.WaitUntil(function() return not cleared.IsRunning end)
    test.Equal({image.Sprite, Engine.Object.IsAlive(shown)}, {nil, false})
end)
