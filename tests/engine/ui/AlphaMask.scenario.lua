local test, stage = require "Scenario", require "Stage"
local Add, Box, Expect, colors = stage.Add, stage.Box, stage.Expect, stage.colors
local AlphaMask = UiFxKit.Extensions.AlphaMask

-- Clear on the left half, opaque on the right.
local function halfSprite()
    local texture = Engine.Texture.New(2, 1)
    texture.Filter = Engine.FilterMode.Point
    texture:SetPixel(0, 0, Engine.Color.New(1, 1, 1, 0))
    texture:SetPixel(1, 0, colors.white)
    return Engine.Sprite.New(texture)
end

test("the graphics below a mask show only where its graphic is opaque, faded by its alpha", function()
    local canvas = stage.New()
    local shape = Box(canvas, "white", 100, 100, 100, 100)
    shape.Sprite = halfSprite()
    local red = Box(shape, "red", -50, 0, 130, 100)
    local mask = Add(shape, AlphaMask)
    Expect {{75, 150, "black"}, {125, 150, "black"}, {175, 150, "red"}, {190, 150, "black"}}

    mask.ShowMaskGraphic = true
    Expect {{125, 150, "black"}, {175, 150, "red"}, {190, 150, "white"}}

    mask.ShowMaskGraphic = false
    local late = Box(shape, "white", 0, 0, 100, 100)
    test.Frames(1)
    Expect {{125, 150, "black"}, {175, 150, "white"}}
    Engine.Object.DestroyNow(red.SceneObject)
    shape.Color = Engine.Color.New(1, 1, 1, 0.5)
    Expect {{125, 150, "black"}, {175, 150, "grey"}}

    mask.Enabled = false
    Expect {{75, 150, "black"}, {125, 150, "white"}, {175, 150, "white"}}
    test.Equal(late.SceneObject:GetComponent(UiFxKit.Extensions.AlphaMasked).Mask, nil)
end)

test("a graphic below a mask keeps its own material, shader and values, and follows changes to them", function()
    local canvas = stage.New()
    local shape = Box(canvas, "white", 100, 100, 100, 100)
    shape.Sprite = halfSprite()
    local box = Box(shape, "white", -50, 0, 130, 100)
    local tint = Engine.Material.New(Engine.Shader.Find("UI/Default"))
    tint:SetColor("_Color", colors.green)
    box.Material = tint
    Add(shape, AlphaMask)
    Expect {{125, 150, "black"}, {175, 150, "green"}}

    tint:SetColor("_Color", colors.blue)
    box:SetMaterialDirty()
    Expect {{125, 150, "black"}, {175, 150, "blue"}}
end)
