local test, stage = require "Scenario", require "Stage"
local V2, V4, Color = Engine.Vector2.New, Engine.Vector4.New, Engine.Color.New

-- A running effect on a white image, and a material of "UI/Default" that it has set up.
local function setUp(members)
    local image = stage.Box(stage.New(), "white", 100, 100, 100, 100)
    local fx = stage.Add(image, UIUniversalFX, members)
    local material = Engine.Material.New(Engine.Shader.Find "UI/Default")
    fx:ModifyMaterial(material, image)
    return material, fx, image
end

test("a new effect sets up a material with its defaults", function()
    local material = setUp()
    local white = Color(1, 1, 1, 1)
    test.Equal({material:IsKeywordEnabled "UI_ALPHACLIP", material:GetFloat "_ColorMask", material:GetColor "_EColor",
                material:GetFloat "_SrcBlend", material:GetFloat "_DstBlend"}, {true, 15, white, 1, 10})
    test.Near(material:GetFloat "_Cutoff", 0.001, 1e-7)
    test.Equal({material:GetVector "_EMainTex_ST", material:GetVector "_MaskTex_ST", material:GetVector "_EMainParams",
                material:GetVector "_MainTexAlphaChannel", material:GetVector "_MaskTexChannel",
                material:GetVector "_MainTexRotVec"},
               {V4(1, 1, 0, 0), V4(1, 1, 0, 0), V4(0, 0, 0, 0), V4(0, 0, 0, 1), V4(1, 0, 0, 0), V4(1, 0, 0, 1)})
    for _, name in ipairs {"_EAddColor", "_EAddTex_ST", "_DissolveColor", "_DissolveAmountParams", "_DistortParams",
                           "_Luminance", "_LoopTime"} do
        test.Equal(material:HasProperty(name), false, name)
    end
    for _, keyword in ipairs {"DISABLE_UI", "EFFECT_ADD", "UI_MULTIPLY", "ENABLE_ADD_MOUDLE", "MAIN_POLAR",
                              "DISTROT_POLAR", "COLOR_MIXING"} do
        test.Equal(material:IsKeywordEnabled(keyword), false, keyword)
    end
end)

-- Each row: the members, then the properties and keywords of the material that they give.
local cases = {
    {{UiBlendMode = 1}, {_SrcBlend = 5, _DstBlend = 10}},
    {{UiBlendMode = 2}, {_SrcBlend = 1, _DstBlend = 1}},
    {{UiBlendMode = 9}, {_SrcBlend = 1, _DstBlend = 1}},
    {{UseUIAlphaClip = false, Cutoff = 0.5}, {_Cutoff = false, UI_ALPHACLIP = false}},
    {{MainUDistorted = false, MainUDistortIntensity = 0.5, MainVDistorted = true, MainVDistortedIntensity = 0.25},
     {_EMainParams = V4(0, 0, 0, 0.25)}},
    {{MainUDistorted = true, MainUDistortIntensity = 0.5, MainUSpeed = 2}, {_EMainParams = V4(2, 0, 0.5, 0)}},
    {{MaskTiling = V2(2, 3), MaskOffset = V2(0.5, 0), MaskTexChannel = 1}, {_MaskTex_ST = V4(2, 3, 0.5, 0),
                                                                          _MaskTexChannel = V4(0, 1, 0, 0)}},
    {{MainTexAlphaChannel = 7, MainCoordinate = 1}, {_MainTexAlphaChannel = V4(0, 0, 0, 1), MAIN_POLAR = true}},
    {{EnableAddMoudle = true, AddColor = Color(1, 0, 0, 1), AddMaskTexChannel = 2, AddCoordinate = 1},
     {ENABLE_ADD_MOUDLE = true, _EAddColor = Color(1, 0, 0, 1), _AddMaskTexChannel = V4(0, 0, 1, 0),
      _AddTexAlphaChannel = V4(0, 0, 0, 1), ADD_POLAR = true}},
    {{AddColor = Color(1, 0, 0, 1), AddCoordinate = 1}, {_EAddColor = false, ADD_POLAR = true}},
    {{EnableDissolveMoudle = true, DissolveAmount = 0.5, DissolveWidth = 0.25, DissolveSoftness = 1},
     {_DissolveAmountParams = V4(0.5, 0.25, 1, 0), _DissolveColor = Color(1, 1, 1, 1), ENABLE_DISSOLVE_MOUDLE = true}},
    {{EnableDistortMoudle = true, DistortUSpeed = 1, DistortIntensity = 0.75, DistortCoordinate = 1},
     {_DistortParams = V4(1, 0, 0.75, 0), DISTROT_POLAR = true, ENABLE_DISTORT_MOUDLE = true}},
    {{EnableColorMixing = true, Luminance = 0.5}, {_Luminance = 0.5, COLOR_MIXING = true}},
    {{EffectInternalBlendMode = 1, EffectUIBlendMode = 2}, {EFFECT_ADD = true, EFFECT_MULTIPLY = false,
                                                           UI_ADD = false, UI_MULTIPLY = true}},
    {{DisableUI = true, ColorMask = 7, Color = Color(0, 1, 0, 1)}, {DISABLE_UI = true, _ColorMask = 7,
                                                                   _EColor = Color(0, 1, 0, 1)}},
}

test("each setting reaches the material as its keyword or value, and a module that is off writes nothing", function()
    for i, case in ipairs(cases) do
        local material = setUp(case[1])
        for name, expected in pairs(case[2]) do
            local what = ("case %d: %s"):format(i, name)
            if name:sub(1, 1) ~= "_" then
                test.Equal(material:IsKeywordEnabled(name), expected, what)
            elseif expected == false then
                test.Equal(material:HasProperty(name), false, what)
            elseif type(expected) == "number" then
                test.Equal(material:GetFloat(name), expected, what)
            elseif expected.r then
                test.Equal(material:GetColor(name), expected, what)
            else
                test.Equal(material:GetVector(name), expected, what)
            end
        end
    end
end)

test("a rotation is a turning vector, and the blend modes are in the hash", function()
    test.Near(UIUniversalFX.Rotate2d(math.pi / 2), V4(0, -1, 1, 0), 1e-6)
    local material, fx, image = setUp {MainTexRot = 90, EffectInternalBlendMode = 1}
    test.Near(material:GetVector "_MainTexRotVec", V4(0, -1, 1, 0), 1e-6)
    local adding = fx:GetMaterialHash(image.Material)
    fx.EffectInternalBlendMode = 2
    fx:ModifyMaterial(material, image)
    test.Equal({material:IsKeywordEnabled "EFFECT_ADD", material:IsKeywordEnabled "EFFECT_MULTIPLY"}, {false, true})
    local multiplying = fx:GetMaterialHash(image.Material)
    test.Equal({#adding, adding ~= multiplying, multiplying:sub(17, 24)}, {32, true, "00000002"})

    -- Another value leaves both keywords as they are.
    fx.EffectInternalBlendMode = 5
    fx:ModifyMaterial(material, image)
    test.Equal({material:IsKeywordEnabled "EFFECT_ADD", material:IsKeywordEnabled "EFFECT_MULTIPLY"}, {false, true})
    fx.Enabled = false
    test.Equal(fx:GetMaterialHash(image.Material), ("0"):rep(32))
    fx:SaveMaterial "Assets/Saved.mat"
    UIUniversalFX.SaveMaterialStatic(fx, "Assets/Saved.mat")
    test.Raises("takes '2' arguments", function() fx:ModifyMaterial(material) end)
end)

test("the running time starts again after the loop's limit", function()
    local limit = UIUniversalFX.loopTimeLimit
    test.Equal(limit, 3600)
    UIUniversalFX.loopTimeLimit = 0.1
    local image = stage.Box(stage.New(), "white", 100, 100, 100, 100)
    local fx = stage.Add(image, UIUniversalFX)
    local seen = {}
    for frame = 1, 12 do
        test.Frames(1)
        seen[frame] = fx.EffectMaterial:GetFloat "_LoopTime"
    end
    UIUniversalFX.loopTimeLimit = limit
    test.Equal({seen[6] > 0.09, seen[8] < seen[6], seen[8] < 0.05}, {true, true, true})
end)

test("a template's effect shows its colour, then its dissolve once that is on, and the image alone when off", function()
    local effects = PResourceManager.LoadObject("Assets/Effects.prefab", stage.New().Transform).Transform
    stage.Expect {{150, 150, "red"}, {350, 150, "blue"}}
    local probed = effects:Find("Probed"):GetComponent(UIUniversalFX)
    probed.EnableDissolveMoudle = true
    test.Frames(1)
    stage.Expect {{150, 150, "grey"}}
    probed.Enabled = false
    test.Frames(1)
    stage.Expect {{150, 150, "white"}}

    local layered = effects:Find("Layered"):GetComponent(UIUniversalFX)
    test.Equal({layered.UiBlendMode, layered.MainTexAlphaChannel, layered.MainTiling}, {1, 0, V2(2, 1)})
    layered.EnableDissolveMoudle, layered.DissolveAmount = true, 1
    test.Frames(1)
    stage.Expect {{350, 150, "black"}}
end)
