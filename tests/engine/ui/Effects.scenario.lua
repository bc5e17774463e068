local test, stage = require "Scenario", require "Stage"
local Fx, V2, Color = UiFxKit.Effects, Engine.Vector2.New, Engine.Color.New
local Add, Box = stage.Add, stage.Box

-- Each row: the image's colour, the effect and its members, and the pixels {x, y, colour} that it shows. The image
-- covers 100 to 200 on both axes; a white neighbour covers 300 to 400 and must stay white.
local cases = {
    {"red", Fx.ToneFilter, {}, {{150, 150, "#4C4C4C"}}},
    {"blue", Fx.ToneFilter, {Kind = Fx.ToneKind.Sepia}, {{150, 150, "#302B21"}}},
    {"red", Fx.ToneFilter, {Kind = Fx.ToneKind.Negative, Factor = 0.5}, {{150, 150, "#808080"}}},
    {"red", Fx.TintFilter, {Kind = Fx.TintKind.Fill, Color = Color(0, 0, 1, 1)}, {{150, 150, "#0000FF"}}},
    {"red", Fx.TintFilter, {Kind = Fx.TintKind.Add, Color = Color(0, 1, 0, 1)}, {{150, 150, "#FFFF00"}}},
    {"white", Fx.TintFilter, {Color = Color(1, 0.5, 0, 1)}, {{150, 150, "#FF8000"}}},
    {"white", Fx.TintFilter, {Kind = Fx.TintKind.Subtract, Color = Color(1, 0, 0, 1), Factor = 0.5},
     {{150, 150, "#80FFFF"}}},
    {"red", Fx.HueShift, {Hue = 1 / 3}, {{150, 150, "#00FF00"}}},
    {"white", Fx.HueShift, {Value = -1}, {{150, 150, "#000000"}}},
    {"white", Fx.DissolveFilter, {Location = 1}, {{150, 150, "#000000"}, {105, 195, "#000000"}}},
    {"white", Fx.DissolveFilter, {Location = 0}, {{150, 150, "#FFFFFF"}, {105, 195, "#FFFFFF"}}},
    {"grey", Fx.GlintSweep, {Width = 0.5, Softness = 0.01}, {{150, 150, "#FFFFFF"}, {110, 150, "#808080"}}},
    {"grey", Fx.GlintSweep, {Location = 0, Rotation = 90, Width = 0.5, Softness = 0.01},
     {{150, 101, "#FFFFFF"}, {150, 150, "#808080"}}},
    {"white", Fx.DropShadow, {Distance = V2(10, -10), Color = Color(0, 0, 1, 1)},
     {{150, 150, "#FFFFFF"}, {205, 95, "#0000FF"}, {95, 150, "#000000"}}},
    {"white", Fx.DropShadow, {Shape = Fx.ShadowShape.Outline8, Distance = V2(4, 4), Color = Color(1, 0, 0, 1)},
     {{98, 150, "#FF0000"}, {150, 202, "#FF0000"}, {150, 150, "#FFFFFF"}}},
    {"white", Fx.VertexGradient, {From = Color(1, 0, 0, 1), To = Color(0, 0, 1, 1)},
     {{150, 199, "#FD0002"}, {150, 101, "#0200FD"}}},
    {"white", Fx.VertexGradient, {Axis = Fx.GradientAxis.Horizontal, To = Color(0, 1, 0, 1)},
     {{101, 150, "#FDFFFD"}, {199, 150, "#02FF02"}}},
}

test("each effect changes the pixels of its own graphic and not those of its neighbour", function()
    for i, case in ipairs(cases) do
        local canvas = stage.New()
        Add(Box(canvas, case[1], 100, 100, 100, 100), case[2], case[3])
        Box(canvas, "white", 300, 100, 100, 100)
        local rows = {{350, 150, "#FFFFFF"}, {305, 105, "#FFFFFF"}}
        for _, row in ipairs(case[4]) do rows[#rows + 1] = row end
        test.Frames(1)
        local ok, problem = pcall(test.Pixels, rows)
        if not ok then error(("case %d (%s): %s"):format(i, tostring(case[2]), problem), 0) end
    end
end)

-- A sprite of two red texels and two black ones, from the left.
local function edgeSprite()
    local picture = Engine.Texture.New(4, 1)
    picture.Filter = Engine.FilterMode.Point
    for x = 0, 3 do picture:SetPixel(x, 0, x < 2 and Color(1, 0, 0, 1) or Color(0, 0, 0, 1)) end
    return Engine.Sprite.New(picture)
end

test("a blur mixes the texels beside an edge, the more the higher its factor and quality", function()
    local image = Box(stage.New(), "white", 100, 100, 200, 100)
    image.Sprite = edgeSprite()
    local function redAt(x) return Engine.Screen.Capture():GetPixel(x, 150).r end
    test.Equal({redAt(190), redAt(210)}, {1, 0})
    local blur = Add(image, Fx.BlurFilter, {Quality = Fx.BlurQuality.Fast, Factor = 1})
    local fast = {redAt(190), redAt(210)}
    test.Equal(fast[1] < 0.95 and fast[2] > 0.05, true, "fast")
    blur.Quality = Fx.BlurQuality.Detail
    test.Equal(redAt(150) < 0.99 and redAt(150) > 0.5, true, "detail reaches two texels")
    blur.Factor = 0
    test.Equal({redAt(190), redAt(210)}, {1, 0})
end)

test("effects made by a template show, and effects on one graphic combine", function()
    PResourceManager.LoadObject("Assets/Effects.prefab", stage.New().Transform)
    test.Pixels {{150, 150, "#00FFFF"}, {350, 150, "#FFFFFF"}, {297, 150, "#0000FF"}, {350, 203, "#0000FF"}}

    local image = Box(stage.New(), "red", 100, 100, 100, 100)
    -- The tone goes first, whatever the order of the components.
    Add(image, Fx.TintFilter, {Color = Color(1, 0.5, 0.5, 1)})
    Add(image, Fx.ToneFilter, {Kind = Fx.ToneKind.Negative})
    test.Pixels {{150, 150, "#008080"}}
end)

test("an effect's material is the graphic's own until it runs, and goes when it stops", function()
    local image = Box(stage.New(), "red", 100, 100, 100, 100)
    local tone = Add(image, Fx.ToneFilter, {Kind = Fx.ToneKind.Negative})
    test.Frames(1)
    test.Pixels {{150, 150, "#00FFFF"}}
    local made = tone.EffectMaterial
    test.Equal({made.Shader == Engine.Shader.Find "UI/Effects", made:IsKeywordEnabled "TONE_NEGATIVE",
                image.Material == made}, {true, true, false})

    tone.Kind = Fx.ToneKind.Grayscale
    test.Pixels {{150, 150, "#4C4C4C"}}
    test.Equal({Engine.Object.IsAlive(made), tone.EffectMaterial:IsKeywordEnabled "TONE_NEGATIVE",
                tone.EffectMaterial:IsKeywordEnabled "TONE_GRAYSCALE"}, {false, false, true})

    made = tone.EffectMaterial
    tone.Enabled = false
    test.Pixels {{150, 150, "#FF0000"}}
    test.Equal({tone.EffectMaterial, Engine.Object.IsAlive(made)}, {nil, false})
    tone.Enabled = true
    tone.Factor = 0.5
    test.Pixels {{150, 150, "#A62626"}}
end)
