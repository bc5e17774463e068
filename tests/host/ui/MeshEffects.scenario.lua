local test, stage = require "Scenario", require "Stage"
local UI, V2, V4 = Engine.UI, Engine.Vector2.New, Engine.Vector4.New
local Add, Box, Rect, Expect = stage.Add, stage.Box, stage.Rect, stage.Expect

-- A sprite of point-sampled texels, from rows of colour names listed from the bottom.
local function sprite(rows, pixelsPerUnit)
    local picture = Engine.Texture.New(#rows[1], #rows)
    picture.Filter = Engine.FilterMode.Point
    for y, row in ipairs(rows) do
        for x, name in ipairs(row) do picture:SetPixel(x - 1, y - 1, stage.colors[name]) end
    end
    return Engine.Sprite.New(picture, nil, V2(0.5, 0.5), pixelsPerUnit or 100)
end

local function loadEffects()
    return PResourceManager.LoadObject("Assets/MeshEffects.prefab", stage.New().Transform).Transform
end

-- Each row: the image's name in the template, its sprite's texels, pixels per unit, and {x, y, colour} within it.
test("mirrored, reversed, quartered and tiled images show the right colours", function()
    local effects = loadEffects()
    local redGreen, quarter = {{"red", "green"}}, {{"red", "green"}, {"blue", "white"}}
    local cases = {
        {"Horizontal", redGreen, 100, {{25, 100, "red"}, {75, 100, "green"}, {125, 100, "green"}, {175, 100, "red"}}},
        {"Reversed", redGreen, 100, {{25, 100, "green"}, {75, 100, "red"}, {125, 100, "red"}, {175, 100, "green"}}},
        {"Vertical", {{"red"}, {"green"}}, 100,
         {{100, 25, "red"}, {100, 75, "green"}, {100, 125, "green"}, {100, 175, "red"}}},
        {"Quarter", quarter, 100, {
            {25, 25, "red"}, {75, 25, "green"}, {25, 75, "blue"}, {75, 75, "white"}, {125, 25, "green"},
            {175, 25, "red"}, {25, 125, "blue"}, {25, 175, "red"}, {125, 125, "white"}, {175, 175, "red"}}},
        -- Four texels a unit: tiles of 50 by 25, every other column turned over.
        {"Tiled", redGreen, 4, {{12, 10, "red"}, {37, 10, "green"}, {62, 10, "green"}, {87, 10, "red"},
                                {112, 190, "red"}, {162, 190, "green"}, {187, 190, "red"}}},
        {"TiledReversed", redGreen, 4, {{12, 10, "green"}, {37, 10, "red"}, {62, 10, "red"}, {87, 10, "green"}}},
    }
    for _, case in ipairs(cases) do
        effects:Find(case[1]):GetComponent(UI.Image).Sprite = sprite(case[2], case[3])
    end
    for _, case in ipairs(cases) do
        local origin = effects:Find(case[1]):GetComponent(Engine.RectTransform).AnchoredPosition
        local rows = {}
        for i, row in ipairs(case[4]) do rows[i] = {origin.x + row[1], origin.y + row[2], row[3]} end
        Expect(rows)
    end
end)

test("outlines clamp what scripts set, and a colour text reaches the material within a frame", function()
    local image = Box(stage.New(), "white", 100, 100, 100, 100)
    local outline = Add(image, UIOutline_PLOV)
    for _, row in ipairs {
        {"SetWidth", 20, "OutlineWidth", 12}, {"SetWidth", -3, "OutlineWidth", 0}, {"SetWidth", 5, "OutlineWidth", 5},
        {"SetGaussianWidth", 3, "GaussianWidth", 2.5}, {"SetGaussianWidth", -1, "GaussianWidth", 0},
        {"SetGaussianPower", -1, "GaussianPower", 0}, {"SetGaussianPower", 11, "GaussianPower", 10},
    } do
        outline[row[1]](outline, row[2])
        test.Equal(outline[row[3]], row[4], ("%s(%s)"):format(row[1], row[2]))
    end
    test.Equal(image.Material:GetFloat("_OutlineWidth"), 5)

    outline:SetColor("00FF00")
    test.Equal({outline.OutlineColor, image.Material:GetColor("_OutlineColor")},
               {Engine.Color.New(0, 1, 0, 1), Engine.Color.New(1, 1, 1, 1)})
    test.Frames(1)
    test.Equal(image.Material:GetColor("_OutlineColor"), Engine.Color.New(0, 1, 0, 1))
    outline:SetColor("not a colour")
    test.Equal(outline.OutlineColor, Engine.Color.New(0, 1, 0, 1))
    outline.OutlineWidth = 2
    test.Frames(1)
    test.Equal(image.Material:GetFloat("_OutlineWidth"), 2)
    test.Raises("invalid arguments to method: UIOutline_PLOV.SetColor", function() outline:SetColor(1, 0, 0) end)
end)

test("outlines share one material until a value differs, and each keeps its own texture's ratio", function()
    local canvas = stage.New()
    local first, second = Box(canvas, "white", 100, 100, 100, 100), Box(canvas, "white", 300, 100, 100, 100)
    local outlines = {Add(first, UIOutline_PLOV), Add(second, UIOutline_PLOV)}
    test.Frames(1)
    local shared = first.Material
    test.Equal({shared == second.Material, shared.Shader == Engine.Shader.Find("UI/PLOV_Outline"),
                UIOutline_PLOV.Shader == shared.Shader, canvas.AdditionalShaderChannels}, {true, true, true, 3})
    outlines[1]:SetColor(1, 1, 1, 1)
    test.Equal(first.Material == shared, true)

    outlines[1]:SetColor(1, 0, 0, 1)
    test.Equal({first.Material == shared, second.Material == shared}, {false, true})
    test.Equal({shared:GetColor("_OutlineColor"), first.Material:GetColor("_OutlineColor")},
               {Engine.Color.New(1, 1, 1, 1), Engine.Color.New(1, 0, 0, 1)})
    Expect {{99, 150, "red"}, {150, 150, "white"}, {299, 150, "white"}, {297, 150, "black"}}

    -- A texture of another size gives that graphic a copy; the shared material keeps its ratio.
    second.Sprite = sprite({{"white", "white", "white", "white"}})
    test.Frames(2)
    test.Equal({second.Material == shared, second.Material:GetVector("_MainTexRatio"), shared:GetVector("_MainTexRatio")},
               {false, V4(4, 1, 1, 1), V4(64, 64, 1, 1)})
    local another = Engine.Material.New(shared.Shader)
    second.Material = another
    test.Frames(1)
    test.Equal(another:GetVector("_MainTexRatio"), V4(4, 1, 1, 1))
end)

test("an outline draws with its own material, or with one of its shader when that is not the default", function()
    local canvas = stage.New()
    local first, second = Box(canvas, "white", 100, 100, 100, 100), Box(canvas, "white", 300, 100, 100, 100)
    local chosen = Engine.Material.New(Engine.Shader.Find("UI/PLOV_Outline"))
    Add(first, UIOutline_PLOV, {Mat = chosen})
    local default = UIOutline_PLOV.Shader
    UIOutline_PLOV.Shader = Engine.Shader.Find("UI/Default")
    Add(second, UIOutline_PLOV)
    test.Frames(1)
    UIOutline_PLOV.Shader = default
    local plain = Box(canvas, "white", 500, 100, 100, 100)
    test.Equal({first.Material == chosen, second.Material.Shader == plain.Material.Shader,
                second.Material == plain.Material}, {true, true, false})
end)

test("a disabled outline grows nothing, and enabled again it has its width back", function()
    local image = Box(stage.New(), "white", 100, 100, 100, 100)
    local outline = Add(image, UIOutline_PLOV)
    outline:SetWidth(4)
    outline:SetColor(1, 0, 0, 1)
    Expect {{98, 150, "red"}, {150, 150, "white"}}
    outline.Enabled = false
    test.Equal(outline.OutlineWidth, 0)
    Expect {{98, 150, "black"}, {101, 150, "white"}}
    outline.Enabled = true
    test.Equal(outline.OutlineWidth, 4)
    Expect {{98, 150, "red"}}
    Engine.Object.DestroyNow(outline)
    test.Frames(1)
    test.Equal(image.Material.Shader == Engine.Shader.Find("UI/Default"), true)
    Expect {{98, 150, "black"}, {150, 150, "white"}}
end)

-- The pixels of a row that are lit: their colours from the left.
local function lit(y, fromX, toX)
    local screen, found = Engine.Screen.Capture(), {}
    for x = fromX, toX do
        local color = screen:GetPixel(x, y)
        if color.r + color.g + color.b > 2.4 then
            found[#found + 1] = "white"
        elseif color.r > 0.8 and color.g < 0.2 and color.b < 0.2 then
            found[#found + 1] = "red"
        end
    end
    return found
end

test("an outline draws red around one label while another stays white", function()
    local canvas = stage.New()
    local labels = {}
    for i = 1, 2 do
        local label = Add(Rect(canvas, "Label", 100, 100 + 100 * i, 200, 60), UI.Text)
        label.Text, label.FontSize, label.Alignment = "█", 40, Engine.Alignment.Center
        labels[i] = Add(label, UIOutline_PLOV)
        labels[i]:SetWidth(4)
    end
    labels[1]:SetColor(1, 0, 0, 1)
    test.Frames(1)
    local red, white = lit(230, 100, 300), lit(330, 100, 300)
    test.Equal({red[1], red[#red], #red > 10}, {"red", "red", true})
    test.Equal(table.concat(red):find("white") ~= nil, true)
    test.Equal({white[1], table.concat(white):find("red")}, {"white", nil})
end)

-- The first picture of a label is also the first time that its glyphs' texture is known.
test("a letter's outline is as thin in the first picture as in the next ones", function()
    local label = Add(Rect(stage.New(), "Label", 100, 100, 200, 160), UI.Text)
    label.Text, label.FontSize, label.Alignment = "O", 120, Engine.Alignment.Center
    local outline = Add(label, UIOutline_PLOV)
    outline:SetColor(1, 0, 0, 1)
    outline:SetWidth(3)
    test.Frames(1)
    local function red()
        local count = 0
        for _, color in ipairs(lit(180, 100, 300)) do count = count + (color == "red" and 1 or 0) end
        return count
    end
    local first = red()
    test.Frames(1)
    test.Equal({first, first > 0}, {red(), true})
end)

test("a template says what the outline holds", function()
    local outlined = loadEffects():Find("Outlined")
    local outline = outlined:GetComponent(UIOutline_PLOV)
    test.Equal({outline.OutlineColor, outline.OutlineWidth, outline.GaussianWidth, outline.GaussianPower},
               {Engine.Color.New(1, 0, 0, 1), 6, 0.5, 2})
    test.Frames(1)
    local material = outlined:GetComponent(UI.Image).Material
    test.Equal({material:GetFloat("_OutlineWidth"), material:GetFloat("_GaussianPower")}, {6, 2})
    Expect {{96, 600, "red"}, {150, 600, "white"}, {90, 600, "black"}}
end)

test("a script may hand a mesh of its own to an outline, and read and write its vertices", function()
    local outline = Add(Box(stage.New(), "red", 0, 0, 100, 100), UIOutline_PLOV, {OutlineWidth = 2})
    local mesh = UI.MeshBuilder.New()
    for _, corner in ipairs {{0, 0}, {0, 10}, {10, 10}} do
        local vertex = UI.MeshVertex.New()
        vertex.position = Engine.Vector3.New(corner[1], corner[2], 0)
        vertex.uv0, vertex.color = V2(corner[1] / 10, corner[2] / 10), Engine.Color.Red
        mesh:AddVertex(vertex)
    end
    mesh:AddTriangle(0, 1, 2)
    outline:ModifyMesh(mesh)

    local corners = {}
    for i = 0, mesh.VertexCount - 1 do
        local vertex = mesh:GetVertex(i)
        corners[#corners + 1] = {vertex.position.x, vertex.position.y, tostring(vertex.color)}
    end
    local red = tostring(Engine.Color.Red)
    test.Equal({corners, mesh.IndexCount}, {{{-2, -2, red}, {-2, 12, red}, {12, 12, red}}, 3})

    local vertex = mesh:GetVertex(1)
    vertex.uv1 = V4(1, 2, 3, 4)
    mesh:SetVertex(1, vertex)
    test.Equal(mesh:GetVertex(1).uv1, V4(1, 2, 3, 4))
    test.Raises("no vertex 3 among 3", function() mesh:GetVertex(3) end)
    mesh:Clear()
    test.Equal({mesh.VertexCount, mesh.IndexCount}, {0, 0})
end)
