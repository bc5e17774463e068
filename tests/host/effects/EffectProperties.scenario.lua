local test, stage = require "Scenario", require "Stage"
local E = Engine

test("a quad turns from red to blue in two seconds beside a white one of the same material", function()
    local effects = PResourceManager.LoadObject("Assets/Fx/Effects.prefab")
    local camera = E.SceneObject.New("Camera"):AddComponent(E.Camera)
    camera.SceneObject.Layer, camera.Transform.Position = 9, E.Vector3.New(0, 0, -10)
    camera.Orthographic, camera.OrthographicSize, camera.CullingMask = true, 50, E.LayerMask.New(2 ^ 9)
    camera.BackgroundColor, camera.TargetTexture = E.Color.Black, E.RenderTexture.New(100, 100, 24)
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
