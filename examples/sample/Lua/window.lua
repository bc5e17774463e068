-- Brings Assets/UI/Windows/MainWnd.prefab to life.
local bag = require "bag"
local cjson = require "cjson"
local lake = require "lake"
local languages = require "languages"
local UI = Engine.UI

local window = {}
local shown = {} -- for each label that the script fills: its text and the value in it, to translate it again

local function say(label, text, value)
    shown[label] = {text, value}
    label.Text = languages.Translate(text, value)
    label.SceneObject:SetActive(true)
end

local function chooseLanguage(index)
    languages.Choose(index)
    for _, text in ipairs(window.root:GetComponentsInChildren(Client.I18N.I18N_Text):ToTable()) do text:Refresh() end
    for label, line in pairs(shown) do say(label, unpack(line)) end
end

local function logIn()
    YarvelSdk.Instance:Login(function(json)
        local answer = cjson.decode(json)
        say(window.message, answer.status == "1" and "欢迎你，%s！" or "登录失败", answer.userId)
    end)
end

function window.Open()
    window.root = UIManager.Instance:CreateUI("Main", Client.Game.MainCanvas)
    local function find(path, class) return window.root.Transform:Find(path):GetComponent(class) end

    window.message = find("Card/Message", UI.Text)
    window.echo = find("Card/Echo", UI.Text)
    say(window.message, "点击湖面，划动小船")

    -- A patch puts its own version.txt into the persistent data.
    local version = ResourceManager.Instance:ReadTextFromPersistOrStreamingAssetSync("version.txt")
    find("Version", UI.Text).Text = "v" .. version:match("(%S+)%s*$")

    local light = find("Card/Buttons/Light", UI.Button)
    local press = light:GetComponent(Engine.Animator)
    light.OnClick:AddListener(function()
        press:SetTrigger "press"
        lake.LightLantern()
    end)
    find("BagButton", UI.Button).OnClick:AddListener(bag.Open)

    local stick = find("Stick", SkillJoystick)
    stick.onMove:AddListener(lake.Steer)
    stick.onMoveEnd:AddListener(function() lake.Steer(nil) end)
    find("Card/Buttons/LogIn", UI.Button).OnClick:AddListener(logIn)

    local dropdown = find("Language", UI.Dropdown)
    dropdown.Value = languages.Current()
    dropdown.OnValueChanged:AddListener(chooseLanguage)
end

function window.ShowEcho(message)
    say(window.echo, message and "回声：%s" or "服务器没有回应", message)
end

return window
