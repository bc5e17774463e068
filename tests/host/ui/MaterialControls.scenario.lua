local test, stage = require "Scenario", require "Stage"
local E = Engine
local V3, V4, Color = E.Vector3.New, E.Vector4.New, E.Color.New
local layer = 9

local function load(name, parent) return PResourceManager.LoadObject("Assets/" .. name, parent) end

-- A target of 20 by 20 pixels that shows the world from -10 to 10, a unit a pixel, of one layer only.
local function camera()
    local target = E.RenderTexture.New(20, 20)
    local shown = E.SceneObject.New("Camera"):AddComponent(E.Camera)
    shown.Orthographic, shown.OrthographicSize, shown.TargetTexture = true, 10, target
    shown.CullingMask, shown.Transform.Position = E.LayerMask.New(2 ^ layer), V3(0, 0, -10)
    return target
end

-- The right half of a texture of 8 by 4 texels, green on the left and white on the right: 4 units a side.
local function atlasSprite()
    local atlas = E.Texture.New(8, 4)
    atlas.Filter = E.FilterMode.Point
    for x = 0, 7 do
        for y = 0, 3 do atlas:SetPixel(x, y, x < 4 and Color(0, 1, 0, 1) or Color(1, 1, 1, 1)) end
    end
    return E.Sprite.New(atlas, E.Rect.New(4, 0, 4, 4), E.Vector2.New(0.5, 0.5), 1)
end

-- The sprites of the template, each on the layer at its place: Lit and Plain above, Clipped and Halved below. The
-- first three show the atlas's part, the other two a white texture of their own. They wake once they have them.
local function loadSprites()
    local holder = E.SceneObject.New "Holder"
    holder:SetActive(false)
    local sprites, atlas = load("Sprites.prefab", holder.Transform), atlasSprite()
    local whiteTexture = E.Texture.New(4, 4)
    for x = 0, 3 do
        for y = 0, 3 do whiteTexture:SetPixel(x, y, Color(1, 1, 1, 1)) end
    end
    local white = E.Sprite.New(whiteTexture, nil, E.Vector2.New(0.5, 0.5), 1)
    local renderers = {}
    for name, place in pairs {Lit = V3(-5, 5, 0), Asleep = V3(0, 0, 0), Plain = V3(5, 5, 0), Clipped = V3(5, -5, 0),
                              Halved = V3(-5, -5, 0)} do
        local object = sprites.Transform:Find(name).SceneObject
        object.Layer, object.Transform.Position = layer, place
        renderers[name] = object:GetComponent(E.SpriteRenderer)
        renderers[name].Sprite = place.y < 0 and white or atlas
    end
    holder:SetActive(true)
    return holder, renderers, sprites
end

test("a controller tints its own sprite, not its neighbour, and gives it its corners in the atlas", function()
    local target = camera()
    local holder, renderers = loadSprites()
    local controller = renderers.Lit:GetComponent(SpriteMaterialController)
    local shared = renderers.Plain.SharedMaterial
    test.Equal({renderers.Lit.SharedMaterial == shared, renderers.Lit.SharedMaterial.Shader == shared.Shader,
                renderers.Lit.Material:GetVector("_uvRect")}, {false, true, V4(0.5, 0, 1, 1)})
    controller:SetColor("_Color", Color(1, 0, 0, 1))
    test.Pixels({{5, 15, "#FF0000"}, {15, 15, "#FFFFFF"}}, target)

    controller:SetVector("_Color", V4(0, 0, 1, 1))
    test.Pixels({{5, 15, "#0000FF"}}, target)
    controller:SetVector("_Color", 0, 1, 0, 1)
    test.Pixels({{5, 15, "#00FF00"}, {15, 15, "#FFFFFF"}}, target)
    test.Equal(shared:GetColor("_Color"), Color(1, 1, 1, 1))
    test.Raises("invalid arguments", function() controller:SetVector("_Color", 1, 2) end)
    E.Object.Destroy(holder)
end)

test("switching copies the prepared material and destroys the previous copy; an index outside does nothing", function()
    local target = camera()
    local holder, renderers = loadSprites()
    local controller = renderers.Lit:GetComponent(SpriteMaterialController)
    local prepared = E.Material.New(E.Shader.Find "Sprites/Reveal")
    prepared:SetColor("_Color", Color(0, 0, 1, 1))
    controller.materials = {prepared}
    local before = renderers.Lit.SharedMaterial
    for _, index in ipairs {-1, 1} do
        controller:SwitchMaterial(index)
        test.Equal(renderers.Lit.SharedMaterial == before, true, index)
    end
    controller:SwitchMaterial(0)
    local now = renderers.Lit.SharedMaterial
    test.Equal({now == prepared, now:GetColor("_Color"), E.Object.IsAlive(before), now:GetVector("_uvRect")},
               {false, Color(0, 0, 1, 1), false, V4(0.5, 0, 1, 1)})
    test.Pixels({{5, 15, "#0000FF"}, {15, 15, "#FFFFFF"}}, target)
    E.Object.Destroy(holder)
end)

test("a restart of the time base is the time since the scene was loaded, or the time given", function()
    local holder, renderers = loadSprites()
    local controller = renderers.Lit:GetComponent(SpriteMaterialController)
    test.Frames(3)
    controller:ResetTime()
    test.Near(renderers.Lit.Material:GetFloat("_StartTime"), E.Time.SinceSceneLoad, 1e-4)
    test.Equal(E.Time.SinceSceneLoad > 0 and E.Time.SinceSceneLoad < E.Time.Now, true)
    controller:ResetTime(2.5)
    test.Equal(renderers.Lit.Material:GetFloat("_StartTime"), 2.5)
    test.Raises("invalid arguments", function() controller:ResetTime(1, 2) end)
    E.Object.Destroy(holder)
end)

test("a group reaches the controllers of its nodes and passes over a node never active and one without", function()
    local target = camera()
    local holder, renderers, sprites = loadSprites()
    local group = sprites:GetComponent(SpriteMatCtrllerGroup)
    group:SetColor("_Color", Color(1, 0, 0, 1))
    group:SetFloat("_Thrd", 1)
    group:SetVector("_uvRect", 0.5, 0, 1, 1)
    group:SwitchMaterial(0)
    group:ResetTime()
    test.Near(renderers.Lit.Material:GetFloat("_StartTime"), E.Time.SinceSceneLoad, 1e-4)
    test.Pixels({{5, 15, "#FF0000"}, {15, 15, "#FFFFFF"}}, target)
    test.Equal({renderers.Asleep.SharedMaterial == renderers.Plain.SharedMaterial,
                renderers.Plain.SharedMaterial:GetColor("_Color")}, {true, Color(1, 1, 1, 1)})

    -- Woken, its controller has a material of its own, which the group now reaches.
    renderers.Asleep.SceneObject:SetActive(true)
    group:SetColor("_Color", Color(0, 0, 1, 1))
    test.Equal({renderers.Asleep.SharedMaterial == renderers.Plain.SharedMaterial,
                renderers.Asleep.SharedMaterial:GetColor("_Color")}, {false, Color(0, 0, 1, 1)})
    E.Object.Destroy(holder)
end)

test("a sprite clip sets the fill threshold in the renderer's block, also from a clip", function()
    local target = camera()
    local holder, renderers = loadSprites()
    local block = E.PropertyBlock.New()
    renderers.Clipped:GetPropertyBlock(block)
    test.Equal(block:GetFloat("_Thrd"), 1)
    test.Frames(2)
    renderers.Halved:GetPropertyBlock(block)
    test.Equal({block:GetFloat("_Thrd"), renderers.Halved.SharedMaterial == renderers.Plain.SharedMaterial},
               {0.5, true})
    test.Pixels({{4, 5, "#FFFFFF"}, {6, 5, "#000000"}, {14, 5, "#FFFFFF"}, {16, 5, "#FFFFFF"}}, target)
    E.Object.Destroy(holder)
end)

test("an image controller on an image without the effect material logs and leaves", function()
    load("Plain.prefab", stage.New().Transform)
    test.Equal(test.Logged "挂载ImageMatCtrler的物体必须是一个使用Omnipotent shader材质球的Image", 1)
end)

-- A ramp of four texels, 0.125 to 0.875 from left to right.
local function ramp()
    local noise = E.Texture.New(4, 1)
    noise.Filter = E.FilterMode.Point
    for x = 0, 3 do noise:SetPixel(x, 0, Color((x + 0.5) / 4, 0, 0, 1)) end
    return noise
end

test("a clip on the dissolve of an image controller dissolves the image from the low values of its noise", function()
    local image = load("Dissolving.prefab", stage.New().Transform):GetComponent(E.UI.Image)
    local material = image.Material
    material:SetTexture("_DissolveTex", ramp())
    test.Equal(test.Logged "ImageMatCtrler", 0)
    stage.Expect {{225, 250, "white"}, {375, 250, "white"}}
    test.WaitUntil(function() return material:GetFloat("_Dissolve") >= 0.45 end, "half of the clip")
    stage.Expect {{225, 250, "black"}, {275, 250, "black"}, {325, 250, "white"}, {375, 250, "white"}}
    test.WaitUntil(function() return material:GetFloat("_Dissolve") >= 1 end, "the end of the clip")
    stage.Expect {{325, 250, "black"}, {375, 250, "black"}}
end)
