local test = require "Scenario"
local E = Engine
local R = E.Rendering
local V2, V3, Color = E.Vector2.New, E.Vector3.New, E.Color.Parse
local kLayer = 9
local screenId = E.Shader.PropertyToID "_ScreenColorTex"

local stage, camera, target

local function add(class, x, y, z)
    local object = E.SceneObject.New("Part", stage.Transform)
    object.Layer = kLayer
    object.Transform.Position = V3(x or 0, y or 0, z or 0)
    return object:AddComponent(class)
end

-- The camera shows one unit a pixel of a blue picture of 100 x 100, with the origin in the middle.
local function case(name, body)
    test(name, function()
        E.Object.DestroyNow(stage)
        stage, target = E.SceneObject.New("Stage"), E.RenderTexture.New(100, 100, 24)
        camera = add(E.Camera, 0, 0, -10)
        camera.Orthographic, camera.OrthographicSize = true, 50
        camera.BackgroundColor, camera.CullingMask, camera.TargetTexture = Color "#00F", E.LayerMask.New(2 ^ kLayer),
            target
        body()
    end)
end

-- 20 units wide, with the shader's material.
local function square(shader, color, x, z)
    local texture = E.Texture.New(20, 20)
    texture:Fill(E.Color.White)
    local renderer = add(E.SpriteRenderer, x, 0, z)
    renderer.Sprite, renderer.Color = E.Sprite.New(texture, nil, V2(0.5, 0.5), 1), Color(color or "#FFF")
    renderer.SharedMaterial = E.Material.New(E.Shader.Find(shader))
    return renderer
end

-- Copies what the camera drew into "_ScreenColorTex", as shaders that show the screen behind them want.
local function grab()
    local buffer = R.CommandBuffer.New()
    buffer.Name = "Grab screen"
    buffer:GetTemporaryRT(screenId, -1, -1, 0, E.FilterMode.Bilinear)
    buffer:Blit(R.BuiltinTarget.CurrentActive, screenId)
    buffer:ReleaseTemporaryRT(screenId)
    return buffer
end

case("a shader after the opaque things samples the screen behind it", function()
    square("Unlit/Opaque", "#F00", -5, 1)
    local glass = square("Effects/ScreenDistortion", "#FFF", 5, 0)
    glass.SharedMaterial:SetFloat("_Distortion", 0)
    camera:AddCommandBuffer(R.CameraEvent.AfterSkybox, grab())
    -- Half of the glass lies over the opaque square, half over the background; what lies beside it stays.
    test.Pixels({{40, 50, "#F00"}, {50, 50, "#F00"}, {60, 50, "#00F"}, {80, 50, "#00F"}}, target)

    -- A bump without red shifts what it shows by a tenth of the picture to the left.
    local bump = E.Texture.New(20, 20)
    bump:Fill(Color "#008000")
    glass.Sprite = E.Sprite.New(bump, nil, V2(0.5, 0.5), 1)
    glass.SharedMaterial:SetFloat("_Distortion", 0.1)
    test.Pixels({{60, 50, "#F00"}, {64, 50, "#F00"}, {70, 50, "#00F"}}, target)
end)

case("a released temporary stays the camera's until it has drawn, and then goes back to the pool", function()
    square("Unlit/Opaque", "#F00", 0, 1)
    square("Effects/ScreenDistortion", "#FFF", 0, 0).SharedMaterial:SetFloat("_Distortion", 0)
    local other = E.Shader.PropertyToID "_Other"
    local scribble = R.CommandBuffer.New()
    scribble:GetTemporaryRT(other, -1, -1)
    scribble:SetRenderTarget(other)
    scribble:ClearRenderTarget(true, true, Color "#0F0")
    scribble:ReleaseTemporaryRT(other)
    camera:AddCommandBuffer(R.CameraEvent.AfterSkybox, grab())
    camera:AddCommandBuffer(R.CameraEvent.AfterSkybox, scribble)
    test.Equal(camera.CommandBufferCount, 2)
    test.Pixels({{50, 50, "#F00"}}, target)

    -- Both are back: the one of the camera's size holds the picture without the glass, the one of green too.
    local first, second = E.RenderTexture.GetTemporary(100, 100), E.RenderTexture.GetTemporary(100, 100)
    local pictures = {first:GetPixel(50, 50), second:GetPixel(50, 50)}
    table.sort(pictures, function(a, b) return a.r < b.r end)
    test.Equal(pictures, {Color "#0F0", Color "#F00"})
    E.RenderTexture.ReleaseTemporary(first)
    E.RenderTexture.ReleaseTemporary(second)
end)

-- Grabs the screen into a temporary of another name, which it hands to shaders as "_ScreenColorTex".
local function grabUnderAnotherName()
    local grabbed = E.Shader.PropertyToID "_Grabbed"
    local buffer = R.CommandBuffer.New()
    buffer:GetTemporaryRT(grabbed, -1, -1)
    buffer:Blit(R.BuiltinTarget.CurrentActive, grabbed)
    buffer:SetGlobalTexture("_ScreenColorTex", grabbed)
    buffer:ReleaseTemporaryRT(grabbed)
    return buffer
end

for _, row in ipairs {{"its own name", grab}, {"another name", grabUnderAnotherName}} do
    case("a global that named a temporary under " .. row[1] .. " is unset once its camera has drawn", function()
        local under = square("Unlit/Opaque", "#F00", 0, 1)
        square("Effects/ScreenDistortion", "#FFF", 0, 0).SharedMaterial:SetFloat("_Distortion", 0)
        local buffer = row[2]()
        camera:AddCommandBuffer(R.CameraEvent.AfterSkybox, buffer)
        test.Pixels({{50, 50, "#F00"}}, target)

        -- The pool still holds the red picture; without a grab the glass sees what an unset texture shows.
        camera:RemoveCommandBuffer(R.CameraEvent.AfterSkybox, buffer)
        under.Enabled = false
        test.Frames(1)
        test.Pixels({{50, 50, "#FFF"}, {80, 50, "#00F"}}, target)
    end)
end

case("only the draws of a buffer count as draw calls", function()
    square("Unlit/Opaque", "#F00", 0, 1)
    local without = test.DrawCallsWithoutTheGame()
    local buffer = grab()
    camera:AddCommandBuffer(R.CameraEvent.BeforeImageEffects, buffer)
    test.Equal(test.DrawCallsWithoutTheGame(), without + 1)
    buffer:SetGlobalFloat("_Unused", 1)
    buffer:SetGlobalTexture("_Unused", R.BuiltinTarget.CameraTarget)
    buffer:DrawMesh(nil, nil)
    test.Equal(test.DrawCallsWithoutTheGame(), without + 1)
    camera:RemoveCommandBuffer(R.CameraEvent.BeforeImageEffects, buffer)
    test.Equal({test.DrawCallsWithoutTheGame(), camera.CommandBufferCount}, {without, 0})
end)

case("a buffer draws meshes with a pass of a material into the target it binds", function()
    local tinted = E.RenderTexture.New(10, 10)
    local mesh = E.Mesh.New()
    mesh.Vertices = {V3(-50, -50, 0), V3(-50, 50, 0), V3(50, 50, 0), V3(50, -50, 0)}
    mesh.Triangles = {0, 1, 2, 0, 2, 3}
    local material = E.Material.New(E.Shader.Find "Unlit/Opaque")
    material.Color = Color "#FF0"

    local buffer = R.CommandBuffer.New()
    buffer:SetRenderTarget(tinted)
    buffer:DrawMesh(mesh, material, 0)
    -- The camera's picture comes back as the source; the copy scales it to the whole of the target.
    buffer:SetGlobalColor("_Seen", E.Color.White)
    buffer:Blit(R.BuiltinTarget.CameraTarget, tinted)
    buffer:Blit(tinted, R.BuiltinTarget.CameraTarget)
    camera:AddCommandBuffer(R.CameraEvent.BeforeImageEffects, buffer)
    test.Pixels({{50, 50, "#00F"}}, target)

    buffer:Clear()
    buffer:SetRenderTarget(R.BuiltinTarget.CameraTarget)
    buffer:DrawMesh(mesh, material)
    test.Equal(buffer.CommandCount, 2)
    test.Pixels({{1, 1, "#FF0"}, {50, 50, "#FF0"}}, target)
end)

case("a buffer that names no temporary of its camera is logged and the frame goes on", function()
    square("Unlit/Opaque", "#F00", 0, 1)
    local buffer = R.CommandBuffer.New()
    buffer:Blit(E.Shader.PropertyToID "_Missing", R.BuiltinTarget.CameraTarget)
    camera:AddCommandBuffer(R.CameraEvent.BeforeImageEffects, buffer)
    test.Pixels({{50, 50, "#F00"}}, target)
    test.Equal(test.Logged "the command buffer has no temporary _Missing", 1)
    test.Raises("a camera takes a command buffer", camera.AddCommandBuffer, camera, R.CameraEvent.AfterSkybox, nil)
end)

case("a camera that allows HDR hands its buffers values above 1", function()
    local bright = square("Unlit/Opaque", "#FFF", 0, 1)
    bright.SharedMaterial.Color = E.Color.New(4, 4, 4, 1)
    local quarter = E.Material.New(E.Shader.Find "Unlit/Opaque")
    quarter.Color = E.Color.New(0.25, 0.25, 0.25, 1)
    local buffer = R.CommandBuffer.New()
    buffer:Blit(R.BuiltinTarget.CameraTarget, R.BuiltinTarget.CameraTarget, quarter)
    camera:AddCommandBuffer(R.CameraEvent.BeforeImageEffects, buffer)
    for _, row in ipairs {{false, "#404040"}, {true, "#FFF"}} do
        camera.AllowHdr = row[1]
        test.Pixels({{50, 50, row[2]}, {5, 5, "#000040"}}, target)
    end
end)

case("copies and clears without a target go to the active texture, which the caller sets back", function()
    local before, own = E.RenderTexture.Active, E.RenderTexture.New(4, 4)
    E.RenderTexture.Active = own
    E.Rendering.Clear(nil, Color "#0F0")
    test.Pixels({{1, 1, "#0F0"}}, own)
    local red = E.Texture.New(1, 1)
    red:Fill(Color "#F00")
    E.Rendering.Blit(red)
    test.Pixels({{2, 2, "#F00"}}, own)
    E.RenderTexture.Active = before
    test.Equal(before, nil)
    test.Raises("no render texture is active", E.Rendering.Clear, nil, Color "#000")
end)

case("a camera of a part of its target hands its buffers only that part", function()
    camera.Viewport = E.Rect.New(0, 0, 0.5, 1)
    square("Unlit/Opaque", "#F00", 0, 1)
    local quarter = E.Material.New(E.Shader.Find "Unlit/Opaque")
    quarter.Color = E.Color.New(0.25, 0.25, 0.25, 1)
    local id = E.Shader.PropertyToID "_Part"
    local buffer = R.CommandBuffer.New()
    buffer:GetTemporaryRT(id, -1, -1)
    buffer:Blit(R.BuiltinTarget.CameraTarget, id, quarter)
    buffer:Blit(id, R.BuiltinTarget.CameraTarget)
    camera:AddCommandBuffer(R.CameraEvent.BeforeImageEffects, buffer)
    test.Pixels({{25, 50, "#400000"}, {2, 2, "#000040"}, {75, 50, "#00000000"}}, target)
end)
