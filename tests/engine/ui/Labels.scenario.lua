local test = require "Scenario"
local E, UI, Kit = Engine, Engine.UI, RichTextKit
local V2, Color = E.Vector2.New, E.Color.Parse

local canvas

local function add(class, parent)
    return E.SceneObject.New("Part", (parent or canvas).Transform):AddComponent(class)
end

-- 200 by 60, in the bottom left corner of a black screen.
local function place(graphic)
    graphic.RectTransform:AnchorTo(E.Alignment.BottomLeft)
    graphic.RectTransform.SizeDelta = V2(200, 60)
    return graphic
end

local function label(class, text)
    local made = place(add(class))
    made.Text, made.FontSize, made.Alignment = text, 40, E.Alignment.Left
    return made
end

local function case(name, body)
    test(name, function()
        E.Object.DestroyNow(canvas and canvas.SceneObject)
        canvas = E.SceneObject.New("Canvas"):AddComponent(E.Canvas)
        canvas.SortingOrder = 32000
        canvas.SceneObject:AddComponent(UI.GraphicRaycaster)
        local backdrop = add(UI.Image)
        backdrop.Color = Color "#000"
        backdrop.RectTransform:Stretch()
        body()
    end)
end

-- The colours along the middle of the corner, each once, and how many pixels there are of each.
local function row(y)
    local picture, colors, counts = E.Screen.Capture(E.Rect.New(0, y or 30, 300, 1)), {}, {}
    for x = 0, 299 do
        local c = picture:GetPixel(x, 0)
        local name = ("%02X%02X%02X"):format(c.r * 255 + 0.5, c.g * 255 + 0.5, c.b * 255 + 0.5)
        if not counts[name] then colors[#colors + 1] = name end
        counts[name] = (counts[name] or 0) + 1
    end
    return counts, table.concat(colors, " ")
end

case("labels of any font size and their sprites draw in their colours, in one call", function()
    row()
    local calls = E.Rendering.DrawCallCount
    local texture = E.Texture.New(8, 8)
    texture:Fill(Color "#00F")
    local rich = label(Kit.RichTextText, "█<color=red><size=+4>█</size></color><sprite=gem><sprite=none>")
    rich.Color, rich.SpriteAsset = Color "#0F0", Kit.RichTextSpriteAsset.New()
    rich.SpriteAsset:Add("gem", E.Sprite.New(texture))
    label(UI.Text, "█").RectTransform.AnchoredPosition = V2(220, 0)

    local counts = row()
    assert(counts["00FF00"] > 25 and counts["FF0000"] > 25 and counts["FFFFFF"] > 25)
    test.Equal(counts["0000FF"], 40)
    test.Equal(E.Rendering.DrawCallCount, calls + 1)

    rich.SceneObject:SetActive(false)
    assert(not row()["0000FF"])
    rich.SceneObject:SetActive(true)
    test.Equal(row()["0000FF"], 40)
end)

case("a label stays sharp between pixels and on a scaled canvas", function()
    local text = label(UI.Text, "Hill")
    local _, sharp = row()
    text.RectTransform.AnchoredPosition = V2(0.4, 0.3)
    test.Equal(select(2, row()), sharp)

    local scaler = canvas.SceneObject:AddComponent(UI.CanvasScaler)
    scaler.ReferenceResolution = V2(360, 640)
    text.FontSize, text.RectTransform.SizeDelta, text.RectTransform.AnchoredPosition = 20, V2(100, 30), V2(0, 0)
    test.Equal(select(2, row()), sharp)
end)

case("a layout gives a label the size of its text", function()
    local text = label(UI.Text, "<b>天地</b>\n玄黄宇宙洪荒")
    test.Near(text.PreferredWidth, 240)
    text.RectTransform.Height = text.PreferredHeight
    test.Equal(text.LineStarts:ToTable(), {3, 10, 15})
end)

case("links are found under a pixel", function()
    local rich = label(Kit.RichTextText, '天<link="shop">地<b>玄</b></link><link=2>黄')
    test.Equal({rich.ParsedText, rich.LinkCount, rich:GetLinkId(0), rich:GetLinkText(0)}, {"天地玄黄", 2, "shop", "地玄"})
    for x, link in pairs {[20] = -1, [60] = 0, [110] = 0, [140] = 1, [190] = -1} do
        test.Equal(rich:FindLink(V2(x, 30)), link, x)
    end
    test.Equal({rich:FindCharacter(V2(100, 30)), rich:FindCharacter(V2(100, 59))}, {2, -1})
    test.Raises("no link 2", rich.GetLinkId, rich, 2)
end)

case("a rich label's style and alignment are the rich-text package's own", function()
    local rich = label(Kit.RichTextText, "█")
    rich.alignment, rich.fontStyle = Kit.RichTextAlignment.Right, Kit.RichTextStyle.BoldAndItalic
    test.Equal({rich.Alignment, rich.FontStyle, rich.alignment, rich.fontStyle},
               {E.Alignment.Right, E.FontStyle.BoldAndItalic, Kit.RichTextAlignment.Right, Kit.RichTextStyle.BoldAndItalic})
end)

case("a text mesh is drawn by a camera", function()
    local camera = add(E.Camera)
    camera.Orthographic, camera.TargetTexture = true, E.RenderTexture.New(16, 16, 24)
    local mesh = add(E.TextMesh)
    mesh.Transform.LocalPosition, mesh.Anchor, mesh.Text = E.Vector3.New(0, 0, 5), E.Alignment.Center, "<color=red>█"
    test.Equal(camera.TargetTexture:GetPixel(8, 8), Color "#F00")
    mesh.Text, mesh.Color = "█", Color "#0F0"
    test.Equal(camera.TargetTexture:GetPixel(8, 8), Color "#0F0")
end)

-- Input fields

local function field(class, labelClass)
    local made = place(add(UI.Image)).SceneObject:AddComponent(class or UI.InputField)
    made.TargetGraphic.Color = Color "#000"
    made.TextComponent, made.Placeholder = label(labelClass or UI.Text, ""), label(UI.Text, "")
    made.TextComponent.RaycastTarget, made.Placeholder.RaycastTarget = false, false
    return made
end

-- A step in brackets is a key stroke, and any other is typed.
local function keys(...)
    test.Frames(1)
    for _, step in ipairs {...} do
        local stroke = step:match "^%[(.*)%]$"
        if stroke then E.Input.InjectKeyStroke(stroke) else E.Input.InjectText(step) end
    end
    test.Frames(2 * select("#", ...) + 2)
end

case("a field is edited from a tap until Return, Escape or a tap elsewhere", function()
    local input, heard = field(), {}
    for _, event in ipairs {"OnValueChanged", "OnSubmit", "OnEndEdit"} do
        input[event]:AddListener(function(text) heard[#heard + 1] = event .. " " .. text end)
    end
    local function tap(x, y) E.Input.InjectTap(V2(x, y)) test.Frames(30) end

    keys "lost"
    assert(input.Placeholder.Enabled)
    tap(100, 30)
    assert(E.OnScreenKeyboard.IsVisible)
    keys("天地", "[return]", "lost")
    tap(45, 30)
    keys("x", "[escape]")
    assert(input.WasCanceled and not input.Placeholder.Enabled)
    tap(100, 30)
    tap(500, 500)
    assert(not input.IsFocused and not E.OnScreenKeyboard.IsVisible)
    test.Equal(heard, {"OnValueChanged 天地", "OnSubmit 天地", "OnEndEdit 天地", "OnValueChanged 天x地",
                       "OnValueChanged 天地", "OnEndEdit 天地", "OnEndEdit 天地"})
end)

case("keys edit, and each kind of field takes only its own", function()
    local C, L = UI.ContentType, UI.LineType
    for expected, edit in pairs {
        ["aXc"] = {{}, "abc", "[left]", "[#left]", "X"},
        ["xน้"] = {{}, "น้😀", "[backspace]", "[left]", "x"},
        ["bcab"] = {{}, "ab", "[^a]", "[^c]", "[home]", "[delete]", "[end]", "c", "[^v]"},
        ["a1\nb\nc"] = {{LineType = L.MultiLineNewline}, "a", "[return]", "b\nc", "[up]", "[up]", "1"},
        ["one line"] = {{}, "one\n \tline"},
        ["-123"] = {{ContentType = C.IntegerNumber}, "-1.2-a3", "[home]", "9"},
        ["1.52"] = {{ContentType = C.DecimalNumber}, "1.5.2", "[^a]", "x"},
        ["a@b.cd"] = {{ContentType = C.EmailAddress}, "a @b.c@d"},
        ["ab天"] = {{CharacterLimit = 3}, "ab😀", "天地"},
        [""] = {{ReadOnly = true}, "a"},
        ["A2"] = {{ValidateInput = function(text, at, unit) return unit == 97 and 65 or unit == 50 and unit or 0 end}, "ab2"},
    } do
        local input = field()
        for name, value in pairs(edit[1]) do input[name] = value end
        input:Activate()
        keys(unpack(edit, 2))
        test.Equal(input.Text, expected)
    end
end)

case("a password is neither shown nor copied", function()
    local input = field()
    input:Activate()
    keys("open", "[^a]", "[^x]")
    input.ContentType = UI.ContentType.Password
    keys("secret", "[^a]", "[^c]", "[end]", "[^v]")
    test.Equal({input.Text, input.TextComponent.Text}, {"secretopen", "**********"})
end)

case("a long text scrolls to the caret and is cut off; a drag selects", function()
    local input = field(Kit.RichTextInputField, Kit.RichTextText)
    input.Text, input.SelectionColor = "<color=red>██████████", Color "#00F"
    test.Near(row()["FF0000"], 200, 8)
    input:Activate()
    test.Frames(2)
    test.Near(row()["FFFFFF"], 200, 8, "tags are plain text while they are edited")

    E.Input.InjectPress(V2(198, 30))
    E.Input.InjectMove(V2(138, 30))
    E.Input.InjectRelease(V2(138, 30))
    test.Frames(5)
    test.Equal({input.SelectionAnchor, input.CaretPosition}, {21, 19})
    test.Near(row()["0000FF"], 61, 2)
end)

case("a listener may destroy its field", function()
    local input = field()
    input.OnValueChanged:AddListener(function() E.Object.DestroyNow(input.SceneObject) end)
    input:Activate()
    keys("a", "b")
    assert(not E.Object.IsAlive(input) and not E.OnScreenKeyboard.IsVisible)
end)
