local test = require "Scenario"
local E = Engine
local game = E.Camera.Main

-- Draws with the game's camera off.
local function alone(draw)
    game.Enabled = false
    local result = draw()
    game.Enabled = true
    return result
end

-- Only the bloom's camera draws; it shows a pixel a unit, with the origin in the middle of its picture.
local function drawCalls()
    alone(E.Screen.Capture)
    return E.Rendering.DrawCallCount
end

local function whiteSquare(side)
    local texture = E.Texture.New(side, side)
    texture:Fill(E.Color.White)
    local square = E.SceneObject.New("Square")
    square.Layer = E.LayerMask.NameToLayer "PostProcessing"
    square:AddComponent(E.SpriteRenderer).Sprite = E.Sprite.New(texture, nil, E.Vector2.New(0.5, 0.5), 1)
    return square
end

local function brightness(x, y)
    return alone(E.Screen.Capture):GetPixel(x, y).r
end

test("a bloom lights the pixels beside a white square with 13 more draws on a phone's screen", function()
    local camera = PResourceManager.LoadObject("Assets/Fx/Bloom.prefab"):GetComponent(E.Camera)
    local bloom = camera.SceneObject:GetComponents(E.Behaviour)[1]
    whiteSquare(100)
    local withBloom = drawCalls()
    test.Equal(camera.CommandBufferCount, 1)
    -- Beside the square's right edge, and far from it.
    local beside, far = brightness(420, 640), brightness(40, 40)
    assert(beside > 0.05, beside)
    assert(far < 0.01, far)
    test.Equal(brightness(360, 640), 1)

    bloom.Enabled = false
    test.Equal({withBloom - drawCalls(), camera.CommandBufferCount}, {13, 0})
    test.Equal(brightness(420, 640), 0)
end)

test("a wide picture whose pyramid keeps all of its width goes down 11 levels", function()
    local camera = PResourceManager.LoadObject("Assets/Fx/WideBloom.prefab"):GetComponent(E.Camera)
    camera.TargetTexture = E.RenderTexture.New(2400, 1080)
    local withBloom = drawCalls()
    camera.SceneObject:GetComponents(E.Behaviour)[1].Enabled = false
    test.Equal(withBloom - drawCalls(), 23)
end)

test("a bloom without a shader says so once, and draws and frees nothing", function()
    local object = PResourceManager.LoadObject("Assets/Fx/NoShader.prefab")
    test.Equal(test.Logged "未为Bloom赋予Shader", 1)
    test.Equal(object:GetComponent(E.Camera).CommandBufferCount, 0)
    local logged = test.Logged ""
    E.Object.Destroy(object)
    test.Frames(1)
    test.Equal({E.Object.IsAlive(object), test.Logged ""}, {false, logged})
end)
