local test, stage = require "Scenario", require "Stage"
local UI, V2, V3, V4 = Engine.UI, Engine.Vector2.New, Engine.Vector3.New, Engine.Vector4.New
local Add, Box, Rect, Expect, Tap = stage.Add, stage.Box, stage.Rect, stage.Expect, stage.Tap

local function texture(width, height, alphaAt)
    local picture = Engine.Texture.New(width, height)
    picture.Filter = Engine.FilterMode.Point
    for x = 0, width - 1 do
        for y = 0, height - 1 do picture:SetPixel(x, y, Engine.Color.New(1, 1, 1, alphaAt(x, y))) end
    end
    return picture
end

local function whiteSprite()
    return Engine.Sprite.New(texture(4, 4, function() return 1 end))
end

test("an image under two padded self-masks shows only where they meet, and taps in the padding miss it", function()
    local outer = Add(Rect(stage.New(), "outer", 100, 100, 200, 200), RectMaskSelf, {padding = V4(0, 0, 50, 0)})
    local inner = Box(outer, "white", 50, 50, 200, 200)
    local mask = Add(inner, RectMaskSelf, {padding = V4(10, 0, 0, 0)})
    Box(inner, "green", 150, 0, 40, 40)
    local clicks = 0
    Add(inner, UI.Button).OnClick:AddListener(function() clicks = clicks + 1 end)
    Expect {
        {159, 200, "black"}, {160, 200, "white"}, {249, 200, "white"}, {250, 200, "black"},
        {200, 299, "white"}, {200, 300, "black"}, {320, 170, "green"},
    }

    local masks = RectMaskSelf.GetRectMasksForClip(mask, {"stale", "entries"})
    test.Equal({#masks, masks[1] == outer, masks[2] == mask}, {2, true, true})
    local rect, valid = RectMaskSelf.FindCullAndClipWorldRect(masks, false)
    test.Equal({rect, valid}, {Engine.Rect.New(160 - 360, 150 - 640, 90, 150), true})
    test.Equal({RectMaskSelf.FindCullAndClipWorldRect({}, false)}, {Engine.Rect.New(), false})

    outer.Enabled = false
    Expect {{159, 200, "black"}, {260, 200, "white"}, {340, 340, "white"}}
    outer.Enabled = true
    Expect {{260, 200, "black"}, {200, 299, "white"}, {200, 300, "black"}}

    for _, row in ipairs {{155, 200, 0}, {260, 200, 0}, {200, 320, 0}, {200, 200, 1}} do
        clicks = 0
        Tap(row[1], row[2])
        test.Equal(clicks, row[3], ("a tap at %d, %d"):format(row[1], row[2]))
    end
end)

test("a mask above a canvas that sorts on its own does not count", function()
    local outer = Add(Rect(stage.New(), "outer", 100, 100, 100, 100), RectMaskSelf)
    local nested = Rect(outer, "nested", 0, 0, 300, 300)
    Add(nested, Engine.Canvas, {OverrideSorting = true, SortingOrder = 51})
    local image = Box(nested, "white", 0, 0, 300, 300)
    Add(image, RectMaskSelf, {padding = V4(0, 0, 0, 100)})
    Expect {{250, 150, "white"}, {250, 299, "white"}, {250, 300, "black"}}
    test.Equal(#RectMaskSelf.GetRectMasksForClip(image.SceneObject:GetComponent(RectMaskSelf), {}), 1)
end)

test("a self-mask and a toolkit mask over one graphic clip it to what they share", function()
    local list = Add(Rect(stage.New(), "list", 100, 100, 100, 100), UI.RectMask)
    local image = Box(list, "white", 50, 50, 100, 100)
    local mask = Add(image, RectMaskSelf, {padding = V4(0, 20, 0, 0)})
    Expect {{149, 160, "black"}, {160, 169, "black"}, {160, 170, "white"}, {199, 199, "white"}, {200, 199, "black"}}

    mask.softness = V2(21, -3.5)
    test.Equal(mask.softness, V2(21, 0))
    Expect {{160, 185, "grey"}, {175, 185, "white"}}
end)

test("a rectangle off the screen culls its graphic until it comes back", function()
    local canvas = stage.New()
    local image = Box(canvas, "white", 100, 100, 100, 100)
    Add(image, UI.Button)
    local mask = Add(image, RectMaskSelf)
    test.Equal({mask.canvasRect, mask:GetCanvasRect(image.RectTransform, canvas), mask:GetCanvasRect(image.RectTransform, nil)},
               {Engine.Rect.New(100 - 360, 100 - 640, 100, 100), Engine.Rect.New(100 - 360, 100 - 640, 100, 100),
                Engine.Rect.New()})
    image.RectTransform.AnchoredPosition = V2(-300, 100)
    test.Frames(1)
    Expect {{10, 150, "black"}}
    test.Equal(Engine.EventSystems.EventSystem.RaycastAll(V2(10, 150)).Length, 0)

    image.RectTransform.AnchoredPosition = V2(100, 100)
    Expect {{150, 150, "white"}}
end)

test("removing a clippable or disabling the mask gives it back whole", function()
    local canvas = stage.New()
    local mask = Add(Rect(canvas, "mask", 100, 100, 100, 100), RectMaskSelf)
    local first, second = Box(canvas, "red", 300, 100, 100, 100), Box(canvas, "green", 300, 300, 100, 100)
    mask:AddClippable(first)
    mask:AddClippable(second)
    mask:AddClippable(mask.rectTransform)
    Expect {{350, 150, "black"}, {350, 350, "black"}}

    mask:RemoveClippable(first)
    Expect {{350, 150, "red"}, {350, 350, "black"}}
    mask.Enabled = false
    Expect {{350, 150, "red"}, {350, 350, "green"}}
end)

test("an effect clip hands its renderers' own materials the rectangle, turned only at a quarter turn", function()
    local area = Engine.SceneObject.New("Area"):AddComponent(Engine.RectTransform)
    area.SizeDelta, area.Position = V2(200, 100), V3(410, 540, 0)
    local effect = Engine.SceneObject.New("Effect")
    local shared = Engine.Material.New(Engine.Shader.Find("Effects/AreaClip"))
    effect:AddComponent(Engine.MeshRenderer).SharedMaterial = shared
    local child = Engine.SceneObject.New("Spark", effect.Transform):AddComponent(Engine.SpriteRenderer)
    child.SharedMaterial = shared
    local clip = effect:AddComponent(EffectClip)
    clip:ResetClipArea()
    test.Equal(shared:GetFloat("_RectClip"), 0)

    clip:SetRectTrans(area)
    for _, row in ipairs {{0, V4(310, 490, 510, 590)}, {90, V4(360, 440, 460, 640)}, {45, V4(310, 490, 510, 590)}} do
        area.EulerAngles = V3(0, 0, row[1])
        clip:ResetClipArea()
        for _, renderer in ipairs {effect:GetComponent(Engine.MeshRenderer), child} do
            test.Equal({renderer.Material:GetFloat("_RectClip"), renderer.Material:GetVector("_Area")}, {1, row[2]},
                       ("turned %d degrees"):format(row[1]))
        end
    end
    test.Equal({shared:GetFloat("_RectClip"), shared:GetVector("_Area")}, {0, V4(0, 0, 0, 0)})
end)

test("a soft mask places itself within its background and gives the template back", function()
    local canvas = stage.New()
    local background = Box(canvas, "black", 100, 100, 200, 200)
    local image = Box(canvas, "white", 200, 200, 100, 100)
    image.Sprite = whiteSprite()
    local template = Engine.Material.New(Engine.Shader.Find("UI/AlphaMask"))
    template:SetTexture("_AlphaMaskTex", texture(4, 1, function(x) return x == 2 and 0 or 1 end))
    image.Material = template

    local mask = Add(image, PLOV_SoftMask)
    mask.bg = background
    mask:RefreshRender(false)
    test.Equal(mask.Mat:GetVector("_ST"), V4(0.5, 0.5, 0.5, 0.5))
    test.Equal(mask.Mat:GetVector("_UVRect"), V4(0, 0, 1, 1))
    test.Equal({image.Material == mask.Mat, image.Material == template}, {true, false})
    Expect {{225, 250, "black"}, {275, 250, "white"}}

    mask:RefreshRender(false)
    mask.Enabled = false
    test.Equal({image.Material == template, Engine.Object.IsAlive(template)}, {true, true})
    test.Equal(template:GetVector("_ST"), V4(1, 1, 0, 0))
    Expect {{225, 250, "white"}}

    mask.Mat = template
    test.Equal(mask.Mat.Shader, template.Shader)
    mask.Mat = mask.Mat
    test.Equal(mask.Mat:GetTexture("_AlphaMaskTex"), template:GetTexture("_AlphaMaskTex"))
end)

test("a soft mask over its own sprite scales by the sprite's texture rectangle", function()
    local image = Box(stage.New(), "white", 100, 100, 100, 100)
    image.Sprite = whiteSprite()
    image.Material = Engine.Material.New(Engine.Shader.Find("UI/UVAlphaMask"))
    local mask = Add(image, PLOV_UVSoftMask)
    test.Equal({mask.Mat:GetVector("_UVRect"), mask.Mat:GetVector("_UVScale")}, {V4(0, 0, 1, 1), V4(1, 1, 0, 0)})
end)

test("templates say what the masks hold", function()
    local masks = PResourceManager.LoadObject("Assets/Masks.prefab", stage.New().Transform).Transform
    local function find(path, class) return masks:Find(path):GetComponent(class) end

    local clipped = find("Clipped", RectMaskSelf)
    test.Equal({clipped.padding, clipped.softness, clipped.maskableGraphic == find("Clipped", UI.Image)},
               {V4(0, 0, 50, 0), V2(3, 0), true})

    local corners = find("Corners", UI.Image)
    local material = Engine.Material.New(Engine.Shader.Find("UI/CornerAlphaMask"))
    material:SetTexture("_AlphaMaskTex", texture(2, 2, function(x, y) return (x == 1 and y == 0) and 1 or 0 end))
    corners.Material = material
    Expect {{225, 25, "black"}, {225, 75, "black"}, {275, 75, "black"}, {275, 25, "white"}}
    Engine.Object.Destroy(masks:Find("Corners"):GetComponent(UI.GraphicModifier))
    test.Frames(1)
    Expect {{275, 25, "black"}}

    local faded = find("Faded", PLOV_SoftMask)
    test.Equal(find("Faded", UI.Image).Material.Shader, Engine.Shader.Find("UI/AlphaMask"))
    find("Faded", UI.Image).Sprite = whiteSprite()
    faded:RefreshRender(false)
    test.Equal(faded.Mat:GetVector("_ST"), V4(0.5, 1, 0, 0))

    local raw = find("Raw", UI.RawImage).Material
    test.Equal({raw:GetVector("_UVRect"), raw:GetVector("_ST")}, {V4(0, 0, 1, 1), V4(0.25, 0.5, 0.25, 0.5)})

    local spark = find("Effect", Engine.SpriteRenderer)
    test.Frames(1)
    test.Equal({spark.Material:GetFloat("_RectClip"), spark.Material:GetVector("_Area")}, {1, V4(0, 0, 100, 100)})
end)
