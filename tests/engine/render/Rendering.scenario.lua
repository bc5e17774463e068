local test = require "Scenario"
local E = Engine
local V2, V3, Color = E.Vector2.New, E.Vector3.New, E.Color.Parse
local kLayer = 9

local stage, camera, target

local function add(class, parent, x, y, z)
    local object = E.SceneObject.New("Part", parent and parent.Transform or stage.Transform)
    object.Layer = kLayer
    object.Transform.Position = V3(x or 0, y or 0, z or 0)
    return object:AddComponent(class)
end

local function addCamera()
    local made = add(E.Camera, nil, 0, 0, -10)
    made.Orthographic, made.OrthographicSize = true, 50
    made.BackgroundColor, made.CullingMask = Color "#0000FF", E.LayerMask.New(2 ^ kLayer)
    return made
end

-- The camera shows one unit a pixel, with the origin at (50, 50).
local function case(name, body)
    test(name, function()
        E.Object.DestroyNow(stage)
        stage, target = E.SceneObject.New("Stage"), E.RenderTexture.New(100, 100, 24)
        camera = addCamera()
        camera.TargetTexture = target
        body()
    end)
end

-- Red and green below, blue and white above.
local function quadrants()
    local texture = E.Texture.New(2, 2)
    texture.Filter = E.FilterMode.Point
    for i, color in ipairs {"#F00", "#0F0", "#00F", "#FFF"} do
        texture:SetPixel((i - 1) % 2, math.floor((i - 1) / 2), Color(color))
    end
    return texture
end

-- 20 units wide.
local function square(color, parent, z)
    local texture = E.Texture.New(20, 20)
    texture:Fill(E.Color.White)
    local renderer = add(E.SpriteRenderer, parent, 0, 0, z)
    renderer.Sprite, renderer.Color = E.Sprite.New(texture, nil, V2(0.5, 0.5), 1), Color(color)
    return renderer
end

local function triangle(color, z)
    local mesh = E.Mesh.New()
    mesh.Triangles = {0, 1, 2, 0, 1, 99, -1, 1, 2}
    mesh.Vertices = {V3(-20, -20, 0), V3(0, 20, 0), V3(20, -20, 0)}
    local renderer = add(E.MeshRenderer, nil, 0, 0, z)
    renderer.SceneObject:AddComponent(E.MeshFilter).Mesh = mesh
    renderer.SharedMaterial = E.Material.New(E.Shader.Find "Unlit/Opaque")
    renderer.SharedMaterial.Color = Color(color)
    return renderer
end

local function centre(color) test.Pixels({{50, 50, color}}, target) end

case("a sprite stands upright on its pivot, flips, and follows its texture", function()
    local texture, renderer = quadrants(), add(E.SpriteRenderer)
    renderer.Sprite = E.Sprite.New(texture, nil, V2(0, 0), 0.1)
    test.Pixels({{55, 55, "#F00"}, {65, 55, "#0F0"}, {65, 65, "#FFF"}, {49, 55, "#00F"}, {70, 55, "#00F"}}, target)
    renderer.FlipX = true
    texture:SetPixel(1, 1, Color "#FF0")
    test.Pixels({{45, 55, "#F00"}, {35, 65, "#FF0"}}, target)
    test.Near(renderer.Bounds.Center, V3(-10, 10, 0))
end)

case("sorting goes by group, layer, order and distance", function()
    local red, green = square("#F00", nil, -1), square("#0F0")
    centre "#F00"
    green.SortingOrder = 1
    centre "#0F0"
    green.SortingLayerName = "Back"
    centre "#F00"

    local group = add(E.SortingGroup)
    square("#FFF", group).SortingOrder = 100
    square("#FF0", group).SortingOrder = 99
    group.SortingOrder = -1
    centre "#F00"
    group.SortingLayerName = "Front"
    centre "#FFF"
end)

-- 20 units wide, of a white texture.
local function whiteSprite()
    local texture = E.Texture.New(20, 20)
    texture:Fill(E.Color.White)
    return E.Sprite.New(texture, nil, V2(0.5, 0.5), 1)
end

local function addSprite(sprite, x)
    local renderer = add(E.SpriteRenderer, nil, x)
    renderer.Sprite = sprite
    return renderer
end

case("sprites of one texture are one draw call, which shows each where it is now", function()
    local sprite, many = whiteSprite(), {}
    for i = 1, 1000 do many[i] = addSprite(sprite, -30) end
    many[1000].Color, many[1000].Transform.Position = Color "#F00", V3(0, 0, 0)
    test.Equal(test.DrawCallsWithoutTheGame(), 1)
    test.Pixels({{20, 50, "#FFF"}, {50, 50, "#F00"}, {80, 50, "#00F"}}, target)

    many[1000].Transform.Position = V3(30, 0, 0)
    test.Equal(test.DrawCallsWithoutTheGame(), 1)
    test.Pixels({{20, 50, "#FFF"}, {50, 50, "#00F"}, {80, 50, "#F00"}}, target)

    -- Tinted where it stands, among sprites that stand still.
    many[1000].Color = Color "#0F0"
    test.Pixels({{20, 50, "#FFF"}, {80, 50, "#0F0"}}, target)
end)

case("sprites are joined only where they follow one another in the order of drawing", function()
    -- Two of one texture with another between them, all three over the centre.
    local sprite = whiteSprite()
    local first = addSprite(sprite, -6)
    local between = square "#0F0"
    local last = addSprite(sprite, 6)
    first.Color, last.Color = Color "#F00", Color "#00F"
    local block = E.PropertyBlock.New()
    block:SetColor("_Color", E.Color.White)
    for _, row in ipairs {
        {"in the order of the hierarchy", function() end, 3, {"#0F0", "#00F", "#00F"}},
        {"the other first", function() between.SortingOrder = -1 end, 2, {"#F00", "#00F", "#00F"}},
        {"in orders of their own", function() last.SortingOrder = 1 end, 3, {"#F00", "#00F", "#00F"}},
        {"in one order again", function() first.SortingOrder = 1 end, 2, {"#F00", "#00F", "#00F"}},
        {"the last on a layer behind", function() last.SortingLayerName = "Back" end, 3, {"#F00", "#F00", "#0F0"}},
        {"the first farther", function()
            last.SortingLayerName, first.Transform.Position = "Default", V3(-6, 0, 1)
        end, 2, {"#F00", "#00F", "#00F"}},
        {"the first nearer", function() first.Transform.Position = V3(-6, 0, -1) end, 2, {"#F00", "#F00", "#00F"}},
        {"the first with values of its own", function() first:SetPropertyBlock(block) end, 3, {"#F00", "#F00", "#00F"}},
        {"the first without them", function() first:SetPropertyBlock(nil) end, 2, {"#F00", "#F00", "#00F"}},
    } do
        row[2]()
        test.Equal(test.DrawCallsWithoutTheGame(), row[3], row[1])
        test.Pixels({{42, 50, row[4][1]}, {50, 50, row[4][2]}, {58, 50, row[4][3]}}, target)
    end
end)

case("mirrored sprites in one draw call keep their front faces", function()
    local sprite, material = whiteSprite(), E.Material.New(E.Shader.Find "Unlit/Opaque")
    local flipped, upsideDown, turned = addSprite(sprite, -25), addSprite(sprite, 0), addSprite(sprite, 25)
    flipped.FlipX, upsideDown.FlipY, turned.Transform.LocalScale = true, true, V3(-1, -1, 1)
    for _, renderer in ipairs {flipped, upsideDown, turned} do renderer.SharedMaterial = material end
    test.Equal(test.DrawCallsWithoutTheGame(), 1)
    test.Pixels({{25, 50, "#FFF"}, {50, 50, "#FFF"}, {75, 50, "#FFF"}}, target)
end)

case("transparent things blend, and opaque ones hide what lies behind them", function()
    square("#FF000080", nil, 1)
    centre "#80007F"
    local near = triangle("#0F0", -1)
    triangle("#FFF", 0)
    centre "#0F0"
    near.Transform.LocalScale = V3(-1, 1, 1)
    centre "#0F0"
    near.Transform.EulerAngles = V3(0, 180, 0)
    centre "#FFF"
end)

case("a renderer's own material and properties leave the shared one alone", function()
    local first, second = square "#FFF", square "#FFF"
    second.Transform.Position = V3(30, 0, 0)
    first.Material.Color = Color "#F00"
    test.Equal(first.Material, first.Material)
    test.Pixels({{50, 50, "#F00"}, {80, 50, "#FFF"}}, target)

    local block = E.PropertyBlock.New()
    block:SetColor("_Color", Color "#0F0")
    first:SetPropertyBlock(block)
    centre "#0F0"
    E.Object.DestroyNow(first.Material)
    centre "#00F"
end)

case("cameras share the screen by viewport, depth and culling mask", function()
    square "#F00"
    local inset = addCamera()
    inset.Depth, inset.Viewport, inset.BackgroundColor = 11, E.Rect.New(0.5, 0, 0.5, 0.25), Color "#0F0"
    camera.Depth, camera.TargetTexture = 10, nil
    test.Pixels {{360, 640, "#F00"}, {359, 10, "#00F"}, {360, 10, "#0F0"}, {540, 160, "#F00"}, {400, 320, "#00F"}}
    inset.CullingMask = E.LayerMask.New(1)
    test.Pixels {{540, 160, "#0F0"}}
    inset.Clear = E.ClearMode.Depth
    test.Pixels {{540, 160, "#00F"}}
end)

case("a camera's points and rays agree with its picture", function()
    camera.Orthographic = false
    camera.Transform.Position, camera.Transform.EulerAngles = V3(-60, 30, -80), V3(10, 20, 30)
    square "#F00"
    local pixel = camera:WorldToScreenPoint(V3(0, 0, 0))
    test.Pixels({{math.floor(pixel.x), math.floor(pixel.y), "#F00"}, {50, 50, "#00F"}}, target)
    test.Near(camera:ScreenToWorldPoint(pixel), V3(0, 0, 0))
    local ray = camera:ScreenPointToRay(pixel)
    test.Near(ray:GetPoint(ray.Origin.Magnitude), V3(0, 0, 0))
end)

case("a camera sees what an earlier one drew into a texture", function()
    local first = addCamera()
    first.Depth, first.TargetTexture = -1, E.RenderTexture.New(8, 8)
    first.BackgroundColor, first.CullingMask = Color "#0F0", E.LayerMask.New(0)
    add(E.SpriteRenderer).Sprite = E.Sprite.New(first.TargetTexture, nil, V2(0.5, 0.5), 1)
    centre "#0F0"
end)

case("a disabled camera draws only when asked", function()
    camera.Enabled = false
    square "#F00"
    centre "#0000"
    camera:Render()
    centre "#F00"
    camera:Render(E.Shader.Find "Copy")
    centre "#FFF"
end)

case("copies go through a material, also onto their own source", function()
    local copy = E.RenderTexture.GetTemporary(4, 4, 0, E.TextureFormat.RgbaHalf)
    E.Rendering.Blit(quadrants(), copy)
    local material = E.Material.New(E.Shader.Find "Unlit/Opaque")
    material.Color = Color "#F0F"
    material:SetTextureScale("_MainTex", V2(1, -1))
    material:SetTextureOffset("_MainTex", V2(0, 1))
    E.Rendering.Blit(copy, copy, material)
    test.Pixels({{0, 0, "#00F"}, {3, 0, "#F0F"}, {0, 3, "#F00"}, {3, 3, "#000"}}, copy)

    E.RenderTexture.ReleaseTemporary(copy)
    E.RenderTexture.ReleaseTemporary(copy)
    test.Equal(E.RenderTexture.GetTemporary(4, 4, 0, E.TextureFormat.RgbaHalf), copy)
    assert(E.RenderTexture.GetTemporary(4, 4, 0, E.TextureFormat.RgbaHalf) ~= copy)
end)

case("pictures survive encoding, and bad ones are refused", function()
    square("#F00").Transform.Position = V3(0, 30, 0)
    local png, jpg = target:EncodePng():AsString(), target:EncodeJpg(95):AsString()
    for _, file in ipairs {png, jpg} do
        test.Pixels({{50, 80, "#F00"}, {50, 20, "#00F"}}, E.Texture.Decode(file))
        test.Equal(E.Texture.Decode(file:sub(1, #file / 2)), nil)
    end
    local size = select(2, jpg:find("\255\192", 1, true)) + 3
    test.Equal(E.Texture.Decode(jpg:sub(1, size) .. "\200\0\200\0" .. jpg:sub(size + 5)), nil)
    test.Equal(E.Texture.Decode "", nil)
    test.Raises("each side must lie between 1 and 8192", E.Texture.New, 1, 100000)
    test.Raises("does not lie inside", target.GetPixel, target, 100, 0)
    test.Raises("drawn, not written", target.SetPixel, target, 0, 0, E.Color.Red)
end)

case("numbers that make no sense draw nothing and break nothing", function()
    local nan = 0 / 0
    for i = 1, 40 do square("#F00", nil, i % 2 == 0 and nan or i) end
    camera.Depth, camera.OrthographicSize = nan, nan
    centre "#00F"
    camera.Viewport = E.Rect.New(nan, -1e30, math.huge, nan)
    E.Screen.Capture()
end)

case("the safe area leaves out the notch", function()
    test.Equal(E.Screen.SafeArea, E.Rect.New(0, 0, 720, 1200))
end)

case("layers go by the names that the game gives them, and an unknown name is the default", function()
    test.Equal({E.LayerMask.NameToLayer "Default", E.LayerMask.NameToLayer "PostProcessing"}, {0, 1})
    test.Equal({E.LayerMask.LayerToName(1), E.LayerMask.LayerToName(2)}, {"PostProcessing", ""})
    test.Equal(E.LayerMask.NameToLayer "Water", 0)
    assert(test.Logged 'there is no layer "Water"' > 0)
    test.Equal(E.LayerMask.GetMask("PostProcessing", "Default").Value, 3)

    square("#F00").SceneObject.Layer = E.LayerMask.NameToLayer "PostProcessing"
    camera.CullingMask = E.LayerMask.GetMask "Default"
    centre "#00F"
    camera.CullingMask = E.LayerMask.GetMask "PostProcessing"
    centre "#F00"
end)

case("a released texture that the pool did not give stays as it is", function()
    local own = E.RenderTexture.New(4, 4)
    E.RenderTexture.ReleaseTemporary(own)
    assert(E.RenderTexture.GetTemporary(4, 4) ~= own)
end)
