local test = require "Scenario"
local E, UI, L, I18N = Engine, Engine.UI, EnLanguage, Client.I18N
local mgr, Color = I18N_Mgr.Instance, E.Color.Parse

local kLanguages = {
    [L.ZH_CN] = {code = "zh_cn", color = Color "#F00", text = "开始", font = "main", rich = "rich_main"},
    [L.EN] = {code = "en", color = Color "#0F0", text = "Start", font = "en", rich = "rich_en"},
    [L.TH] = {code = "th", color = Color "#00F", text = "เริ่ม", font = "th", rich = "rich_main"},
}
local window

local function part(path, class) return window.Transform:Find(path):GetComponent(class) end

local function change(language)
    mgr:SetCurLanguage(language, false)
    window:SetActive(false)
    window:SetActive(true)
end

local function sweep() test.Frames(PResourceManager.CheckRefInterval / 0.02 + 10) end

-- Until the loads have ended and a sweep has passed.
local function settle()
    for _, language in pairs(kLanguages) do
        for path, class in pairs {["Assets/UI/%s/title.png"] = E.Sprite, ["Assets/UI/%s/glow.png"] = E.Texture,
                                  ["Assets/Effects/I18N_prefabs/%s/Sparks.prefab"] = E.SceneObject} do
            local request = PResourceManager.LoadAssetAsync(path:format(language.code), nil, class)
            test.WaitUntil(function() return request.IsDone end)
            request:Release()
        end
    end
    sweep()
end

local function check(language)
    local expected = kLanguages[language]
    local function colorOf(texture, what) test.Equal(texture:GetPixel(0, 0), expected.color, what) end
    colorOf(E.Screen.Capture(E.Rect.New(50, 50, 1, 1)), "image")
    colorOf(part("Raw", UI.RawImage).Texture, "raw image")
    local renderer = part("Sprite", E.SpriteRenderer)
    colorOf(renderer.Sprite.Texture, "sprite")
    colorOf(renderer.SharedMaterial:GetTexture "_Glow", "material")
    colorOf(part("Image", UI.Image).Material:GetTexture "_Glow", "shared material")
    test.Equal(renderer.Color.a, 1)

    local text, rich, mesh = part("Text", UI.Text), part("Rich", RichTextKit.RichTextText), part("Mesh", E.TextMesh)
    test.Equal({text.Text, rich.Text, mesh.Text}, {expected.text, expected.text, expected.text})
    test.Equal({text.Font.Name, rich.Font.Name, mesh.Font.Name}, {expected.font, expected.rich, expected.font})
    test.Equal(part("Common", UI.Text).Font, E.Font.Builtin)

    local effect = part("Effect", E.Transform)
    test.Equal({effect.ChildCount, effect:GetChild(0).SceneObject.ActiveSelf}, {2, false})
    test.Equal({effect:GetChild(1).Name, effect:GetChild(1).LocalPosition.z}, {"Sparks " .. expected.code .. "(Clone)", 3})
end

local function case(name, body)
    test(name, function()
        mgr.TextTranslator:SetLuaTranslateFunc(function(_, lang) return kLanguages[lang].text end)
        E.Object.DestroyNow(window)
        sweep()
        mgr:SetCurLanguage(L.EN, false)
        window = PResourceManager.LoadObject "Assets/UI/Window.prefab"
        body()
    end)
end

case("a window follows each change of language, through sweeps", function()
    test.Equal(part("Image", UI.Image).Color.a, 0, "hidden while it loads")
    settle()
    check(L.EN)
    local english = part("Image", UI.Image).Sprite
    for _, language in ipairs {L.TH, L.ZH_CN} do
        change(language)
        settle()
        check(language)
    end
    assert(not E.Object.IsAlive(english), "a variant that is no longer shown is unloaded")
end)

case("the last of several quick changes wins, also where an earlier load ends later", function()
    change(L.TH)
    change(L.EN)
    change(L.ZH_CN)
    settle()
    check(L.ZH_CN)
    assert(not E.SceneObject.Find "Sparks en(Clone)" and not E.SceneObject.Find "Sparks th(Clone)")
end)

case("the copy of a localised window follows too", function()
    settle()
    local original = window
    window = E.Object.Instantiate(original)
    original:SetActive(false)
    change(L.TH)
    settle()
    check(L.TH)
    E.Object.DestroyNow(original)
end)

case("a shared material is localised for as long as a window wants it", function()
    local second = PResourceManager.LoadObject "Assets/UI/Window.prefab"
    settle()
    local material = part("Image", UI.Image).Material
    E.Object.DestroyNow(second)
    test.Equal(material:GetTexture("_Glow"):GetPixel(0, 0), kLanguages[L.EN].color)
    E.Object.DestroyNow(window)
    test.Equal(material:GetTexture("_Glow"):GetPixel(0, 0), kLanguages[L.ZH_CN].color)
end)

case("what scripts have set stays", function()
    local image, own = part("Image", UI.Image), E.Sprite.New(E.Texture.New(1, 1))
    image.Sprite, image.Color, part("Text", UI.Text).Text = own, Color "#1234", "own"
    settle()
    test.Equal(image.Color, Color "#1234")
    change(L.TH)
    settle()
    test.Equal({image.Sprite, image.Color, part("Text", UI.Text).Text}, {own, Color "#1234", "own"})
end)

case("a missing variant leaves the picture visible, and the scripts hear of it", function()
    settle()
    local missing = {}
    IGNORE_I18N_ERROR_MGR = {log_error_if_not_ignore = function(key) missing[#missing + 1] = key end}
    mgr.TextTranslator:SetLuaTranslateFunc(nil)
    change(L.KO)
    settle()
    test.Equal(E.Screen.Capture(E.Rect.New(50, 50, 1, 1)):GetPixel(0, 0), kLanguages[L.EN].color)
    test.Equal(missing, {"Assets/UI/zh_cn/title.png"}, "only the raw image reports it in a release build")
    test.Equal({test.Logged "加载国际化预制体失败", test.Logged "加载国际化材质Texture图片失败"}, {1, 2})
    IGNORE_I18N_ERROR_MGR = nil
end)

case("a template that arrives after its window has gone is destroyed", function()
    E.Object.DestroyNow(window)
    settle()
    assert(not E.SceneObject.Find "Sparks en(Clone)")
end)

case("a class can be switched off", function()
    mgr:SetComDisable(I18N.I18N_Text, true)
    E.Object.DestroyNow(window)
    window = PResourceManager.LoadObject "Assets/UI/Window.prefab"
    test.Equal(part("Text", UI.Text).Text, "开始")
    part("Text", I18N.I18N_Text).IsComEnable = true
    test.Equal(part("Text", UI.Text).Text, "Start")
end)

case("a caption takes the colour of its button's last background", function()
    test.Frames(2)
    test.Equal(part("Button/Caption", UI.Image).Color, Color "#0F0")
end)

case("fonts are found by name, and material textures by language", function()
    local fonts = I18N.I18N_TextFontSetting.Instance
    assert(I18N.I18N_TextFontSetting.isLoadSuccess)
    test.Equal(fonts:GetFont(L.TH, E.Object.Instantiate(fonts.nameFontMapDic.main)).Name, "th")
    test.Equal({fonts:GetFontByName(L.EN, "main").Name, fonts:GetFontByName(L.EN, "none").Name}, {"en", "Arial.ttf"})

    local texture
    mgr:LoadMatTexture(L.TH, nil, {"Assets/UI/zh_cn/glow.png"}, {"_Glow"}, 0, function(...) texture = select(4, ...) end)
    test.WaitUntil(function() return texture end)
    test.Equal(texture:GetPixel(0, 0), kLanguages[L.TH].color)
end)

test("font settings that cannot be loaded leave every font as it is", function()
    local settings = I18N.I18N_TextFontSetting
    PResourceManager.Shutdown()
    test.Equal({settings.Instance:GetFont(L.EN, nil), settings.isLoadSuccess}, {E.Font.Builtin, false})
end)
