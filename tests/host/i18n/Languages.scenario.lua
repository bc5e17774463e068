local test = require "Scenario"
local E, L = Engine, EnLanguage
local mgr = I18N_Mgr.Instance
local unnamed = L.IntToEnum(11)

local function add(class) return E.SceneObject.New("Part"):AddComponent(class) end

test("a text is translated by the fixed table, then by the scripts, and else stays", function()
    mgr.TextTranslator:SetLuaTranslateFunc(function(src, lang, context)
        if src == "bad" then error("no table") end
        return src ~= "unknown" and ("%s/%d/%d"):format(src, lang:ToInt(), context) or nil
    end)
    for _, case in ipairs {
        {"Start", "开始"},
        {"开始/6/7", "开始", L.TH, 7},
        {"开始", "开始", L.TH, -1, true},
        {"开始", "开始", unnamed},
        {"结束/3/-1", "结束"},
        {"unknown", "unknown"},
        {"bad", "bad"},
    } do
        test.Equal(mgr:DoTextTranslate(unpack(case, 2)), case[1])
    end
    test.Equal(test.Logged "尝试通过lua获取失败", 1)
    mgr:Reset()
    test.Equal({mgr:DoTextTranslate "开始", mgr:DoTextTranslate "结束"}, {"Start", "结束"})
end)

test("paths lead to the language's folder", function()
    test.Equal(mgr:DoSpritePathTranslate "zh_cn/zh_cn/a.png", "zh_cn/en/a.png")
    test.Equal(mgr:DoTemplatePathTranslate("a.prefab", L.TH), "Assets/Effects/I18N_prefabs/th/a.prefab")
    test.Equal(mgr:DoMaterialPathTranslate("a.mat", L.JP), "assets/effects/i18n_materials/jp/a.mat")
    test.Equal({mgr:DoSpritePathTranslate("/zh_cn/", unnamed), test.Logged "lang:11"}, {"/zh_cn/", 1})
    mgr.SpritePathTranslator:SetLuaTranslateFunc(function(src, code) return code .. "-" .. src end)
    test.Equal(mgr:DoSpritePathTranslate("a.png", L.VN), "vn-a.png")
    mgr:Reset()
end)

test("a manager without loaders answers every load with a failure", function()
    local bare, answers = I18N_Mgr.New(), {}
    local function answer(loaded) answers[#answers + 1] = loaded end
    bare:LoadSprite("a", L.EN, answer, nil)
    bare:LoadTexture("", L.EN, answer, nil)
    bare:LoadTemplate("a", answer)
    bare:LoadMaterial("a", L.EN, nil, 0, answer)
    test.Equal({answers, test.Logged "为空"}, {{false, false, false, false}, 3})

    bare:SetTemplatePathTranslator(mgr.TemplatePathTranslator)
    test.Equal(bare:DoTemplatePathTranslate "a", mgr:DoTemplatePathTranslate "a")
end)

test("the patch version is that of the current language", function()
    assert(mgr:GetCurI18NVersion() == nil)
    for text, version in pairs {['{"en": "1.2", "th": "1.1"}'] = {"1.2"}, ['{"th": "1.1"}'] = {}, ["{"] = {""}} do
        Stdlib.IO.File.WriteAllText(mgr:GetI18NVersionFilePath(), text)
        test.Equal({mgr:GetCurI18NVersion()}, version, text)
    end
    test.Equal(test.Logged "获取语言版本文件异常", 1)
end)

test("a build that is not overseas stays in Chinese, and stores that", function()
    GameConst.OverseaVersion = false
    mgr:SetCurLanguage(L.TH, true)
    test.Equal({mgr.CurLanguage, E.StoredSettings.GetString "CUR_LANG", test.Logged "EN -> ZH_CN",
        test.Logged "TH is not offered"}, {L.ZH_CN, "zh_cn", 1, 1})
    mgr:SetCurLanguage(L.ZH_CN, true)
    test.Equal({mgr.CurLanguage, test.Logged "设置语言"}, {L.ZH_CN, 1})
    GameConst.OverseaVersion = true
    mgr:SetCurLanguage(L.EN, true)
end)

test("texts that scripts set pass the hook", function()
    local plain, rich, trace = add(E.UI.Text), add(RichTextKit.RichTextText)
    mgr.PostprocessText = function(a, b, text, stack)
        trace = stack
        return (a == plain and "plain " or "") .. (b == rich and "rich " or "") .. tostring(text)
    end
    plain.Text = nil
    test.Equal({plain.Text, trace}, {"plain nil"})

    local builder = Stdlib.Text.StringBuilder.New()
    builder:Append "built"
    for expected, arguments in pairs {
        ["rich {0}"] = {"{0}"},
        ["rich a"] = {"a", true},
        ["rich 1.5 2.00 {2} {x}"] = {"{0} {1:2} {2} {x}", 1.5, 2},
        ["rich 天b"] = {{0x5929, 98}},
        ["rich bc"] = {{97, 98, 99, 100}, 1, 2},
        ["rich built"] = {builder},
    } do
        rich:SetText(unpack(arguments))
        test.Equal(rich.Text, expected)
    end
    test.Raises("out of range", rich.SetText, rich, {97}, 1, 1)
    rich.Text = "direct"
    test.Equal(rich.Text, "direct")

    mgr.IsEnablePostprocessTextStackTrace = true
    plain.Text = "a"
    test.Contains(trace, "Boot")
    mgr:Reset()
    plain.Text = "a"
    test.Equal(plain.Text, "a")
end)

test("scripts hear of the scene objects that they instantiate", function()
    local source, heard = E.SceneObject.New("Source"), {}
    mgr.OnSceneObjectInstantiate = function(...) heard[#heard + 1] = {...} end
    E.Object.Instantiate(E.Texture.New(1, 1))
    local copy = E.Object.Instantiate(source)
    test.Equal(heard, {{copy, source}})
    mgr:Reset()
end)

test("Thai marks take the forms that fit their neighbours", function()
    for text, adjusted in pairs {
        ["plain \255"] = "plain \255",
        ["\u{E48}\u{E01}\u{E48}"] = "\u{E48}\u{E01}\u{F70A}",
        ["\u{E01}\u{E38}\u{E49}"] = "\u{E01}\u{E38}\u{F70B}",
        ["\u{E01}\u{E48}\u{E33}\u{E01}\u{E35}\u{E48}"] = "\u{E01}\u{E48}\u{E33}\u{E01}\u{E35}\u{E48}",
        ["\u{E1B}\u{E48}"] = "\u{E1B}\u{F705}",
        ["\u{E1B}\u{E48}\u{E33}😀"] = "\u{E1B}\u{F711}\u{F713}\u{E32}😀",
        ["\u{E1B}\u{E35}\u{E48}"] = "\u{E1B}\u{F702}\u{F713}",
        ["\u{E0E}\u{E38}\u{E10}\u{E38}\u{E0D}\u{E39}"] = "\u{E0E}\u{F718}\u{F700}\u{E38}\u{F70F}\u{E39}",
    } do
        test.Equal(ThaiFontAdjuster.Adjust(text), adjusted)
    end
end)

test("spaces go between words, numbers and punctuation", function()
    -- "_" is a space that must be inserted.
    for _, spaced in ipairs {
        "", "a_B", "привет_Мир", "abc_123", "x1", "123_abc", "5s", "a,_b", "12:30", "a:_1", "item(s)", "a_(b)_c",
        "a_+1", "([1", "!_{0}", "a<color=#A1b2C3><b>_B", "<b>aa_1</b>", "น้ำ_10_ลิตร", "等级_5", "a😀B",
    } do
        test.Equal(mgr:InsertSpace((spaced:gsub("_", ""))), (spaced:gsub("_", " ")))
    end
    test.Equal(mgr:AdjustThaiAndInsertSpace "\u{E1B}\u{E48}(", "\u{E1B}\u{F705} (")
end)
