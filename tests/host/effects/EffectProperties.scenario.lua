local test, stage = require "Scenario", require "Stage"
local E = Engine

-- Shows layer 9 from -50 to 50 on both axes, into a texture of 100 pixels a side.
local function effectCamera()
    local camera = E.SceneObject.New("Camera"):AddComponent(E.Camera)
    camera.SceneObject.Layer, camera.Transform.Position = 9, E.Vector3.New(0, 0, -10)
    camera.Orthographic, camera.OrthographicSize, camera.CullingMask = true, 50, E.LayerMask.New(2 ^ 9)
    camera.BackgroundColor, camera.TargetTexture = E.Color.Black, E.RenderTexture.New(100, 100, 24)
    return camera
end

test("a quad turns from red to blue in two seconds beside a white one of the same material", function()
    local effects = PResourceManager.LoadObject("Assets/Fx/Effects.prefab")
    local camera = effectCamera()
    test.Frames(1)
    test.Pixels({{30, 50, "#ff0000"}, {70, 50, "#ffffff"}}, camera.TargetTexture)
    test.Frames(50)
    test.Pixels({{30, 50, "#800080"}, {70, 50, "#ffffff"}}, camera.TargetTexture)
    test.Frames(60)
    test.Pixels({{30, 50, "#0000ff"}, {70, 50, "#ffffff"}}, camera.TargetTexture)
    local glow = effects.Transform:Find("Glow"):GetComponent(E.MeshRenderer)
    test.Equal(glow.SharedMaterial.Color, E.Color.White)
end)

test("an image is tinted through its own copy of its material, and gets its material back", function()
    local canvas = stage.New()
    local badge = PResourceManager.LoadObject("Assets/Fx/Badge.prefab", canvas.Transform)
    local image = badge:GetComponent(E.UI.Image)
    test.Frames(2)
    local copy = image.Material
    test.Equal(copy.Name, "UIWhite_Instance")
    test.Near(copy:GetVector("_MainTex_ST"), E.Vector4.New(1, 1, 0.25, 0))
    test.Pixels({{50, 50, "#bf0000"}})

    -- The image, then the controller.
    local controller = badge:GetComponents(E.Behaviour)[1]
    for _ = 1, 3 do
        controller.Enabled = false
        test.Frames(1)
        test.Equal({image.Material.Name, E.Object.IsAlive(copy)}, {"UIWhite", false})
        test.Pixels({{50, 50, "#ffffff"}})
        controller.Enabled = true
        test.Frames(1)
        copy = image.Material
    end
    test.Equal(copy.Name, "UIWhite_Instance")
end)

test("particle effects run on their system's time, through their own values or the shared material", function()
    local sparks = PResourceManager.LoadObject("Assets/Fx/Sparks.prefab")
    local camera = effectCamera()
    local own = sparks.Transform:Find("Own"):GetComponent(E.ParticleSystem)
    local shared = sparks.Transform:Find("Shared"):GetComponent(E.ParticleSystemRenderer)
    test.Frames(50)
    -- A second into a lifetime of two.
    test.Pixels({{30, 50, "#800080"}, {70, 50, "#008000"}}, camera.TargetTexture)
    test.Equal(own.SceneObject:GetComponent(E.ParticleSystemRenderer).SharedMaterial.Color, E.Color.White)
    test.Near(shared.SharedMaterial.Color.g, 0.5, 0.02)

    own:Stop()
    own:Clear()
    own:Play()
    test.Frames(2)
    local restarted = camera.TargetTexture:Snapshot():GetPixel(30, 50)
    test.Near(E.Vector3.New(restarted.r, restarted.g, restarted.b), E.Vector3.New(1, 0, 0), 0.05)
    test.Pixels({{70, 50, "#007c00"}}, camera.TargetTexture)
end)
