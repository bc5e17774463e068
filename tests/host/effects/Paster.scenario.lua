local test = require "Scenario"
local E = Engine
local Paster = PasterRTUtil

-- 4 x 4 pixels: the left half, the lower half or all of one colour, the rest transparent.
local function texture(color, part)
    local made = E.Texture.New(4, 4)
    made:Fill(E.Color.New(0, 0, 0, 0))
    for x = 0, 3 do
        for y = 0, 3 do
            if part == "all" or (part == "left" and x < 2) or (part == "lower" and y < 2) then
                made:SetPixel(x, y, color)
            end
        end
    end
    return made
end

local base = texture(E.Color.Parse("#204080"), "all")
local a = texture(E.Color.Red, "left")
local b = texture(E.Color.New(0, 1, 0, 0.5), "lower")

local function rawImage(name)
    return E.SceneObject.New(name):AddComponent(E.UI.RawImage)
end

-- The corners of a bake of {a, b} over the base: b over a over the base.
local layered = {{0, 0, "#808000"}, {0, 3, "#ff0000"}, {3, 0, "#10a040"}, {3, 3, "#204080"}}

test("a raw image shows its pasters over the base, and a wrong entry is skipped with an error", function()
    local image = rawImage("Badge")
    Paster.BakeToComponent(image, base, 4, 4, {a, 42, b})
    test.Equal(test.Logged("paster贴图参数出错"), 1)
    test.Equal({image.Texture.Width, image.Texture.Height}, {4, 4})
    test.Pixels(layered, image.Texture)

    local owned = Paster.BakeOnly(base, 4, 4, {b})
    test.Pixels({{0, 0, "#10a040"}, {0, 3, "#204080"}}, owned)
    Paster.ReleaseRT(owned)
end)

test("baking a raw image again gives its first texture back, once", function()
    local image = rawImage("Twice")
    Paster.BakeToComponent(image, base, 4, 4, {a})
    local first = image.Texture
    Paster.BakeToComponent(image, base, 4, 4, {b})
    test.Equal(image.Texture == first, false)
    local taken = E.RenderTexture.GetTemporary(4, 4)
    test.Equal(taken, first)
    E.RenderTexture.ReleaseTemporary(taken)

    Paster.ReleaseRTByComponent(image)
    Paster.ReleaseRTByComponent(image)
    test.Equal(test.Logged(("找不到要回收RT的id:Twice(%d)"):format(image.InstanceId)), 1)
end)

test("the texture of a destroyed raw image is given back within 8 s", function()
    local image = rawImage("Gone")
    Paster.BakeToComponent(image, base, 4, 4, {a})
    local baked = image.Texture
    E.Object.Destroy(image.SceneObject)
    test.Frames(402)
    local taken = E.RenderTexture.GetTemporary(4, 4)
    test.Equal(taken, baked)
    E.RenderTexture.ReleaseTemporary(taken)
end)

test("what cannot be baked logs why and bakes nothing", function()
    local image = rawImage("Refused")
    for _, case in ipairs({
        {image, base, 4, 4, {}, "没有需要绘制的paster"},
        {image, base, 0, 4, {a}, "需要绘制rt的尺寸不对"},
        {image, base, 4, 100000, {a}, "需要绘制rt的尺寸不对"},
        {image, nil, 4, 4, {a}, "需要绘制rt的texture为空"},
        {nil, base, 4, 4, {a}, "需要展示rt的RawImage为空"},
    }) do
        local before = test.Logged(case[6])
        Paster.BakeToComponent(case[1], case[2], case[3], case[4], case[5])
        test.Equal({test.Logged(case[6]), image.Texture}, {before + 1, nil}, case[6])
        if case[1] then
            local owned = Paster.BakeOnly(case[2], case[3], case[4], case[5])
            test.Equal({owned, test.Logged(case[6])}, {nil, before + 2}, case[6])
        end
    end
    Paster.ReleaseRT(nil)
    Paster.ReleaseRTByComponent(nil)
    test.Equal({test.Logged("要回收的RT为空"), test.Logged("要回收RT的component为空")}, {1, 1})
end)

test("the blend material is replaced only by another", function()
    local own = E.Material.New(E.Shader.Find("Lighting_plov/Paster/BlendPasterShader"))
    Paster.SetBlendMaterial(own)
    Paster.SetBlendMaterial(own)
    test.Equal(E.Object.IsAlive(own), true)
    local image = rawImage("Own")
    Paster.BakeToComponent(image, base, 4, 4, {a, b})
    test.Pixels(layered, image.Texture)

    Paster.SetBlendShader(E.Shader.Find("Lighting_plov/Paster/BlendPasterShader"))
    test.Frames(1)
    test.Equal(E.Object.IsAlive(own), false)
    Paster.BakeToComponent(image, base, 4, 4, {a, b})
    test.Pixels(layered, image.Texture)
    test.Equal(Paster.Instance.SceneObject.Name, "PasterRTManager")
end)
