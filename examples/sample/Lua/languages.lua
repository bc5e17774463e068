-- Texts are written in Chinese, and looked up here for the other languages.
local manager = I18N_Mgr.Instance

local TEXTS = {
    ["天灯湖"] = {EN = "Lantern Lake", TH = "ทะเลสาบโคมลอย"},
    ["点击湖面，划动小船"] = {EN = "Tap the water to row", TH = "แตะผิวน้ำเพื่อพายเรือ"},
    ["放天灯"] = {EN = "Light a lantern", TH = "ปล่อยโคมลอย"},
    ["登录"] = {EN = "Log in", TH = "เข้าสู่ระบบ"},
    ["欢迎你，%s！"] = {EN = "Welcome, %s!", TH = "ยินดีต้อนรับ %s!"},
    ["登录失败"] = {EN = "The log-in failed", TH = "เข้าสู่ระบบไม่สำเร็จ"},
    ["湖上的问候"] = {EN = "Hello from the lake", TH = "สวัสดีจากทะเลสาบ"},
    ["回声：%s"] = {EN = "Echo: %s", TH = "เสียงสะท้อน: %s"},
    ["服务器没有回应"] = {EN = "The server does not answer", TH = "เซิร์ฟเวอร์ไม่ตอบกลับ"},
    ["背包"] = {EN = "Bag", TH = "กระเป๋า"},
    ["关闭"] = {EN = "Close", TH = "ปิด"},
    ["%d 盏天灯"] = {EN = "%d lanterns", TH = "โคมลอย %d ดวง"},
}

-- In the order of the drop-down.
local CHOICES = {EnLanguage.ZH_CN, EnLanguage.EN, EnLanguage.TH}

local languages = {}

function languages.Install()
    manager.TextTranslator:SetLuaTranslateFunc(function(text, language)
        return TEXTS[text] and TEXTS[text][tostring(language)] or text
    end)
end

function languages.Translate(text, ...)
    return manager:DoTextTranslate(text):format(...)
end

-- Like the drop-down, these two count from 0.
function languages.Current()
    for index, language in ipairs(CHOICES) do
        if language == manager.CurLanguage then return index - 1 end
    end
end

function languages.Choose(index)
    manager:SetCurLanguage(CHOICES[index + 1], true) -- true: remember it for the next start
end

return languages
