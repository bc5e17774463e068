local test, stage = require "Scenario", require "Stage"
local UI, V2, V4 = Engine.UI, Engine.Vector2.New, Engine.Vector4.New
local Add, Box, Rect, Expect, colors = stage.Add, stage.Box, stage.Rect, stage.Expect, stage.colors

local function hits(x, y)
    local names, found = {}, Engine.EventSystems.EventSystem.RaycastAll(V2(x, y))
    for i = 0, found.Length - 1 do
        if found[i].Target.Path:find("^Stage") then names[#names + 1] = found[i].Target.Name end
    end
    return names
end

-- 30 pixels square: a red border of 10 around a middle that is green on the left and blue on the right.
local function framedSprite()
    local texture = Engine.Texture.New(30, 30)
    texture.Filter = Engine.FilterMode.Point
    texture:Fill(colors.red)
    for x = 10, 19 do
        for y = 10, 19 do texture:SetPixel(x, y, x < 15 and colors.green or colors.blue) end
    end
    return Engine.Sprite.New(texture, nil, V2(0.5, 0.5), 100, V4(10, 10, 10, 10))
end

local function drawCalls()
    Engine.Screen.Capture()
    return Engine.Rendering.DrawCallCount
end

test("a rectangle follows its parent, and can keep its place under another", function()
    local canvas = stage.New()
    local parent = Rect(canvas, "parent", 100, 100, 200, 400)
    local child = Rect(parent, "child", 0, 0, 0, 0)
    child:Stretch(10, 20, 30, 40)
    parent.SizeDelta = V2(300, 100)
    test.Equal({child.Width, child.Height}, {260, 40})
    test.Near(child:GetWorldCorners()[2], Engine.Vector3.New(370, 160, 0))

    child:AnchorTo(Engine.Alignment.TopRight)
    child:SetParent(canvas.Transform, true)
    test.Near(child.Position, Engine.Vector3.New(400, 200, 0))
    test.Near(child.AnchoredPosition, V2(400 - 720, 200 - 1280))
end)

test("the scaler's modes", function()
    local canvas = stage.New()
    local scaler = Add(canvas, UI.CanvasScaler, {ReferenceResolution = V2(360, 320), ConstantFactor = 8})
    for mode, factor in pairs {Match = 2, Expand = 2, Shrink = 4, Constant = 8} do
        scaler.Mode = UI.ScaleMode[mode]
        test.Equal({canvas.ScaleFactor, canvas.RectTransform.Width}, {factor, 720 / factor}, mode)
    end
    scaler.Mode = UI.ScaleMode.Constant
    Box(canvas, "red", 10, 10, 10, 10)
    Expect {{79, 80, "black"}, {80, 80, "red"}, {159, 159, "red"}, {160, 159, "black"}}
end)

test("the kinds of image", function()
    local image = Box(stage.New(), "white", 0, 0, 120, 60)
    image.Sprite = framedSprite()
    local Type, Method, Origin = UI.ImageType, UI.FillMethod, UI.FillOrigin
    for _, row in ipairs {
        {{}, {35, 30, "red"}, {45, 30, "green"}, {75, 30, "blue"}},
        {{Type = Type.Sliced}, {9, 30, "red"}, {11, 11, "green"}, {108, 48, "blue"}, {111, 30, "red"}},
        {{Type = Type.Tiled}, {9, 30, "red"}, {17, 30, "blue"}, {22, 30, "green"}, {111, 30, "red"}},
        {{FillCenter = false}, {9, 30, "red"}, {60, 30, "black"}},
        {{Type = Type.Filled, FillAmount = 0.5}, {55, 30, "green"}, {65, 30, "black"}},
        {{FillOrigin = Origin.Top}, {5, 55, "red"}, {5, 5, "black"}},
        {{FillMethod = Method.Radial, FillAmount = 0.3}, {118, 58, "red"}, {118, 25, "red"}, {118, 2, "black"}},
        {{FillClockwise = false}, {1, 58, "red"}, {118, 58, "black"}},
        {{Type = Type.Simple, PreserveAspect = true}, {25, 30, "green"}, {55, 30, "red"}, {65, 30, "black"}},
    } do
        for name, value in pairs(table.remove(row, 1)) do image[name] = value end
        Expect(row)
    end
end)

test("every change reaches the picture", function()
    local canvas = stage.New()
    local red, green = Box(canvas, "red", 0, 0, 50, 50), Box(canvas, "green", 0, 0, 50, 50)
    local holder = Rect(canvas, "holder", 0, 0, 50, 50)
    local elsewhere = Add(Rect(holder, "nested", 0, 0, 50, 50), Engine.Canvas, {OverrideSorting = true})
    local group
    for _, row in ipairs {
        {"green", function() end},
        {"red", function() red.Transform:SetAsLastSibling() end},
        {"white", function() red.Color = colors.white end},
        {"green", function() red.RectTransform.AnchoredPosition = V2(100, 0) end},
        {"white", function() red.RectTransform.OffsetMin = V2(0, 0) end},
        {"green", function() red.Enabled = false end},
        {"black", function() green.SceneObject:SetActive(false) end},
        {"white", function() red.Enabled = true end},
        {"black", function() red.Transform:SetParent(elsewhere.Transform) end},
        {"white", function() elsewhere.SortingOrder = 51 end},
        {"grey", function() group = Add(holder, Engine.CanvasGroup, {Alpha = 0.5}) end},
        {"white", function() Engine.Object.DestroyNow(group) end},
        {"black", function() elsewhere.Enabled = false end},
        {"white", function() Engine.Object.DestroyNow(elsewhere) end},
        {"black", function() Engine.Object.DestroyNow(red.SceneObject) end},
    } do
        row[2]()
        Expect {{25, 25, row[1]}}
    end
end)

test("draw calls are shared only where the picture stays the same", function()
    local canvas, sprite = stage.New(), framedSprite()
    local before = drawCalls()
    for row = 0, 19 do
        Box(canvas, "blue", 0, row * 40, 200, 40)
        Box(canvas, "white", 0, row * 40, 30, 30).Sprite = sprite
    end
    test.Equal(drawCalls() - before, 1)
    Box(canvas, "green", 0, 0, 5, 5)
    test.Equal(drawCalls() - before, 2)
    Expect {{2, 2, "green"}, {7, 7, "red"}}
end)

test("graphics whose shader has several passes share a draw call only where they do not overlap", function()
    local canvas, material = stage.New(), Engine.Material.New(Engine.Shader.Find "Test/Shadowed")
    local empty = drawCalls()
    for _, box in ipairs {{"red", 100, 100}, {"blue", 150, 150}, {"green", 400, 100}} do
        Box(canvas, box[1], box[2], box[3], 100, 100).Material = material
    end
    -- The blue card's shadow lies over the red card. The green card overlaps neither, and joins the blue one's
    -- call: two calls of two passes.
    Expect {{120, 120, "red"}, {165, 145, "grey"}, {200, 200, "blue"}, {205, 95, "grey"}, {450, 150, "green"}}
    test.Equal(drawCalls() - empty, 4)
end)

test("masks nest, bound the hits, and end at a canvas that sorts on its own", function()
    local outer = Add(Rect(stage.New(), "outer", 100, 100, 100, 100), UI.RectMask)
    local inner = Add(Rect(outer, "inner", 50, 0, 100, 100), UI.RectMask, {Padding = V4(0, 0, 0, 50)})
    local image = Box(inner, "white", -500, -500, 1000, 1000)
    Expect {{149, 120, "black"}, {150, 120, "white"}, {199, 149, "white"}, {200, 120, "black"}, {160, 150, "black"}}
    test.Equal({hits(160, 120), hits(210, 120), hits(160, 160)}, {{"white"}, {}, {}})

    inner.Softness = V2(21, 0)
    Expect {{160, 120, "grey"}}
    inner.Softness = V2(0, 0)
    outer.RectTransform.Width = 40
    Expect {{160, 120, "black"}}
    Add(inner, Engine.Canvas, {OverrideSorting = true, SortingOrder = 51})
    Add(inner, UI.GraphicRaycaster)
    Expect {{240, 120, "white"}, {260, 120, "black"}}
    test.Equal(hits(240, 120), {"white"})
    image.Maskable = false
    Expect {{260, 120, "white"}}
end)

test("canvases in front of a camera and in the world are drawn and hit in one order", function()
    Loading.SetActive(false)
    local canvas = stage.New()
    local camera = Engine.SceneObject.New("Eye"):AddComponent(Engine.Camera)
    camera.Depth, camera.Viewport = 10, Engine.Rect.New(0.5, 0, 0.5, 1)
    canvas.WorldCamera, canvas.RenderMode = camera, Engine.RenderMode.Camera
    Box(canvas, "red", 0, 0, 360, 660)
    Expect {{359, 10, "black"}, {361, 10, "red"}, {540, 659, "red"}, {540, 661, "black"}}

    local sign = Engine.SceneObject.New("Stage sign"):AddComponent(Engine.Canvas)
    sign.RenderMode, sign.WorldCamera, sign.SortingOrder = Engine.RenderMode.World, camera, canvas.SortingOrder
    sign.RectTransform.SizeDelta = V2(10, 10)
    sign.Transform.LocalScale = Engine.Vector3.New(1, 1, 1)
    Add(sign, UI.GraphicRaycaster)
    Add(sign, UI.Image, {Color = colors.green})
    sign.Transform.Position = Engine.Vector3.New(0, 0, 50)
    Expect {{540, 640, "green"}, {540, 500, "red"}}
    test.Equal({hits(540, 640), hits(540, 500), hits(300, 500)}, {{"Stage sign", "red"}, {"red"}, {}})
    sign.Transform.Position = Engine.Vector3.New(0, 0, 150)
    Expect {{540, 640, "red"}}
    test.Equal(hits(540, 640), {"red", "Stage sign"})
end)
