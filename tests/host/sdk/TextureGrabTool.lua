local test = require "Scenario"
local Vector2, tool = Engine.Vector2, TextureGrabTool
local server, folder = os.getenv("SERVER"), Engine.Application.PersistentDataPath

local canvas = Engine.SceneObject.New("Canvas"):AddComponent(Engine.Canvas)
local window = Engine.SceneObject.New("Window")
window.Transform:SetParent(canvas.Transform)
window:AddComponent(Engine.UI.Image).Color = Engine.Color.New(1, 0, 0, 1)

-- From the centre of the screen, which is 200x100.
local function place(x, y)
    window.Transform.SizeDelta, window.Transform.AnchoredPosition = Vector2.New(60, 40), Vector2.New(x, y)
end

local function await(operation, ...)
    local arguments, answer = {...}, nil
    arguments[select("#", ...) + 1] = function(value) answer = {value} end
    operation(unpack(arguments, 1, select("#", ...) + 1))
    test.WaitUntil(function() return answer end)
    return answer[1]
end

local function expectRed(sprite, width, height)
    local texture = sprite.Texture
    test.Equal({texture.Width, texture.Height}, {width, height})
    for _, pixel in ipairs {texture:GetPixel(0, 0), texture:GetPixel(width - 1, height - 1)} do
        test.Near(pixel.r - pixel.g, 1, 0.05)
    end
end

local function head(path)
    return assert(io.open(path, "rb")):read(4)
end

test("without a picture nothing is saved or sent", function()
    test.Equal({tool.SaveTexToLocal(folder, "none"), await(tool.UploadTexData, server, "abc")}, {false, ""})
    test.Equal(test.Logged("当前未曾截屏"), 2)
end)

test("a grab covers what shows of the window, and destroys the picture before it", function()
    local whole = await(tool.GrabScreenByRect, nil).Texture
    test.Equal({whole.Width, whole.Height}, {200, 100})
    place(90, -40)
    expectRed(await(tool.GrabScreenByRect, window), 40, 30)
    assert(not Engine.Object.IsAlive(whole))

    local camera = Engine.SceneObject.New("UICamera"):AddComponent(Engine.Camera)
    canvas.RenderMode, canvas.WorldCamera = Engine.RenderMode.Camera, camera
    place(-20, 10)
    test.Frames(1)
    expectRed(await(tool.GrabScreenByRect, window), 60, 40)
end)

test("what was uploaded can be downloaded, and failures keep the picture", function()
    local address = await(tool.UploadTexData, server .. "/pictures/", "abc")
    test.Equal(address, server .. "/pictures/900150983CD24FB0D6963F7D28E17F72")
    local sprite = await(tool.GetSpriteFromUrl, address)
    expectRed(sprite, 60, 40)

    place(500, 0)
    test.Equal(await(tool.GrabScreenByRect, window), nil)
    test.Equal(await(tool.UploadTexData, server .. "/absent/", "abc"), "")
    for _, path in ipairs {"/absent", "/text"} do test.Equal(await(tool.GetSpriteFromUrl, server .. path), nil) end
    test.Equal({test.Logged("下载失败"), tool.GetCurSprite().Texture}, {2, sprite.Texture})
end)

test("the path chooses the format, and a failed write is a failure", function()
    local texture = tool.GetCurSprite().Texture
    assert(tool.SaveTexToLocal(folder .. "/new", "shot"))
    for name, magic in pairs {["a.png"] = "\137PNG", ["a.PNG"] = head(folder .. "/new/shot.jpg")} do
        local path = folder .. "/" .. name
        test.Equal({await(tool.SaveTexture, texture, path), head(path)}, {"success", magic})
    end
    assert(not tool.SaveTexToLocal(folder .. "/a.png", "shot"))
    test.Equal(await(tool.SaveTexture, texture, folder .. "/a.png/b.png"), "fail")
end)
