local test = require "Scenario"
local E = Engine

local function load(name, class) return PResourceManager.LoadObject("Assets/" .. name, nil, class, nil) end

local function draws(material, pass, color)
    local target = E.RenderTexture.New(2, 2)
    E.Rendering.Blit(nil, target, material, pass)
    test.Pixels({{0, 0, color}}, target)
end

test("a material's file gives the shader, keywords, properties and blending of its passes", function()
    local material = load "Masked.mat"
    E.Shader.SetGlobalFloat("_Glow", 0.5)
    test.Equal(E.Shader.Find "Test/Two", material.Shader)
    draws(material, 0, "#00FF00")
    draws(material, material.Shader:FindPass "Glow", "#80000000")
    material:DisableKeyword "MASKED"
    draws(material, -1, "#8000FF")
    material:SetColor("_Tint", E.Color.New(0.25, 0, 0, 1))
    draws(material, -1, "#C00000")
    material:SetFloat("_Keep", 0)
    draws(material, -1, "#800000")
end)

test("a bad shader is logged once, with its line, and draws nothing", function()
    local material = E.Material.New(E.Shader.Find "Test/Broken")
    draws(material, -1, "#0000")
    test.Equal(material.Shader.IsSupported, false)
    test.Frames(1)
    test.Equal(test.Logged "shader Test/Broken, pass 0: 0:3(", 1)
    test.Equal(E.Shader.Find "Test/Absent", nil)
end)

test("a picture is a sprite too, and the game's camera shows a template's part of it", function()
    test.Equal(load("Tile.png", E.Sprite).Border, E.Vector4.New(1, 0, 0, 1))
    load "Scenery.prefab"
    test.Pixels {{233, 513, "#0F0"}, {487, 767, "#0F0"}, {230, 640, "#000"}}
end)

test("a picture's pixels come from its file when first used; bad ones past its header stay clear", function()
    local plain, red = load("Plain.png", E.Texture), E.Color.New(1, 0, 0, 1)
    test.Equal({plain.Width, plain.Height}, {2, 2})
    plain:SetPixel(0, 1, red)
    test.Pixels({{0, 1, "#F00"}, {1, 1, "#FFF"}, {1, 0, "#0F0"}}, plain)

    local damaged = load("Damaged.png", E.Texture)
    local logged = "The texture Damaged stays transparent: bad PNG"
    test.Equal({damaged.Width, damaged.Height, test.Logged(logged)}, {2, 2, 0})
    test.Pixels({{0, 0, "#0000"}}, damaged)
    test.Equal(test.Logged(logged), 1)
    damaged:SetPixel(0, 0, red)
    test.Pixels({{0, 0, "#F00"}, {1, 1, "#0000"}}, damaged)
end)

-- A picture of 10 by 10 pixels that a camera draws the layer it gives into, one pixel a unit.
local function layerCamera()
    local target, layer = E.RenderTexture.New(10, 10), 9
    local camera = E.SceneObject.New("Camera"):AddComponent(E.Camera)
    camera.Orthographic, camera.OrthographicSize, camera.TargetTexture = true, 5, target
    camera.CullingMask, camera.Transform.Position = E.LayerMask.New(2 ^ layer), E.Vector3.New(0, 0, -10)
    return target, layer
end

test("sprites whose shader has two passes are drawn with both, one sprite after the other", function()
    local target, layer = layerCamera()

    local material = E.Material.New(E.Shader.Find "Test/Two")
    material:SetFloat("_Keep", 1)
    E.Shader.SetGlobalFloat("_Glow", 0.5)
    local texture = E.Texture.New(4, 4)
    local sprite = E.Sprite.New(texture, nil, E.Vector2.New(0.5, 0.5), 1)
    for _, x in ipairs {-1, 1} do
        local object = E.SceneObject.New "Overlapping"
        object.Layer, object.Transform.Position = layer, E.Vector3.New(x, 0, 0)
        local renderer = object:AddComponent(E.SpriteRenderer)
        renderer.Sprite, renderer.SharedMaterial = sprite, material
    end
    -- The second's first pass covers the glow of the first where they overlap.
    test.Pixels({{3, 5, "#8000FF"}, {5, 5, "#8000FF"}, {7, 5, "#8000FF"}, {1, 5, "#000"}}, target)
end)

test("a material may name a shader of the game by the name that the shader declares", function()
    local material = load "Green.mat"
    test.Equal({material.Shader.Name, E.Shader.Find "Game/Green"}, {"Game/Green", material.Shader})
    draws(material, -1, "#00FF00")
end)

test("a keyword is a name, and anything else is refused before it reaches a shader's source", function()
    local material = E.Material.New(E.Shader.Find "UI/Default")
    for _, keyword in ipairs {"#define x", "A B", "1ST", "X\nvoid main() {}", ""} do
        test.Raises("is not a keyword", function() material:EnableKeyword(keyword) end)
        test.Equal(material:IsKeywordEnabled(keyword), false, keyword)
    end
    material:EnableKeyword "_GLOW2"
    test.Equal(material:IsKeywordEnabled "_GLOW2", true)
end)

test("joined sprites see the channels that they do not set as a new vertex has them, turned or not", function()
    local target, layer = layerCamera()

    local material = E.Material.New(load("Channels.shader", E.Shader))
    local sprite = E.Sprite.New(E.Texture.New(4, 4), nil, E.Vector2.New(0.5, 0.5), 1)
    local sprites = {}
    for _, x in ipairs {-2, 2} do
        local object = E.SceneObject.New "Joined"
        object.Layer, object.Transform.Position = layer, E.Vector3.New(x, 0, 0)
        local renderer = object:AddComponent(E.SpriteRenderer)
        renderer.Sprite, renderer.SharedMaterial = sprite, material
        sprites[#sprites + 1] = object.Transform
    end
    test.Pixels({{3, 5, "#F00"}, {7, 5, "#F00"}}, target)
    -- Half a turn about y faces the second away, and the first is drawn as it was.
    sprites[2].EulerAngles = E.Vector3.New(0, 180, 0)
    test.Pixels({{3, 5, "#F00"}, {7, 5, "#000"}}, target)
    sprites[2].EulerAngles = E.Vector3.New(0, 0, 0)
    test.Pixels({{3, 5, "#F00"}, {7, 5, "#F00"}}, target)
end)
