local test = require "Scenario"
local Game, screen = Client.Game, nil

local function reopen()
    Loading.SetActive(false)
    Loading.SetActive(true)
    screen = Loading._instance
end

local function shows(component) return component.SceneObject.ActiveInHierarchy end

if Game.GetConfig "repaired" then
    test("the repair reboots into a new screen, and the loading-scene canvas is kept", function()
        test.Equal(Loading._instance.updateTipPanel.ActiveSelf, false)
        test.Equal(Client.LoadSceneCanvas.Instance.my_cookie, 0)
        Client.LoadSceneCanvas.SetImageActive(true)
        assert(Engine.Screen.Capture():GetPixel(360, 745).r > 0.8, "no moon")
    end)
    return
end

local atBoot = {Loading._instance.text.Text, Loading._instance.slider.Value, shows(Loading._instance)}

test("the boot reports to the screen, and leaves it to the scripts to hide it", function()
    test.Equal({atBoot[1], atBoot[3]}, {"正在进入世界...", true})
    test.Near(atBoot[2], 0.7)
    test.Pixels {{360, 745, "#000"}}
    reopen()
    assert(Engine.Screen.Capture():GetPixel(360, 745).r > 0.8, "no moon")
end)

test("the bar fills, and starts again with a new showing", function()
    Loading.SetProgress(0.5)
    local picture = Engine.Screen.Capture()
    assert(picture:GetPixel(300, 131).r > 0.7 and picture:GetPixel(420, 131).r < 0.2)
    reopen()
    test.Equal(screen.slider.Value, 0)
end)

-- The screen's own texts go through the fixed table, the default server name with them; a server's name does not.
test("a reset reason brings the remote line and the remote tips", function()
    screen.randomTips, screen.remoteRandomTips = {}, {"far"}
    Game.SetConfig("reset_reason", "")
    for _, row in ipairs {
        {"ZH_CN", nil, "正在跨界前往异界"},
        {"ZH_CN", '{"server_info": {"name": "East"}}', "正在跨界前往East"},
        {"ZH_CN", '{"server_info": {"name": 12}}', "正在跨界前往12"},
        {"ZH_CN", '{"server_info": {"name": null}}', "正在跨界前往异界"},
        {"ZH_CN", '{"server_info": 1}', "正在跨界前往异界"},
        {"ZH_CN", "[{", "正在跨界前往异界"},
        {"EN", nil, "Crossing over to another realm"},
        {"EN", '{"server_info": {"name": "异界"}}', "Crossing over to 异界"},
    } do
        I18N_Mgr.Instance:SetCurLanguage(EnLanguage[row[1]], false)
        Game.SetConfig("remote_login_info", row[2])
        reopen()
        test.Equal(screen.remoteText.Text, row[3], row[2])
    end
    I18N_Mgr.Instance:SetCurLanguage(EnLanguage.ZH_CN, false)
    reopen()
    test.Equal({screen.tips.Text, shows(screen.remoteText), shows(screen.text)}, {"异界经验: far", true, false})
    Game.DelConfig "reset_reason"
    reopen()
    test.Equal({screen.tips.Text, shows(screen.remoteText), shows(screen.text)}, {"修行经验: ", false, true})
end)

test("the game's skins come from their own bundle, and follow the stored setting", function()
    for _, row in ipairs {{"winter", "#00F"}, {"", "#0F0"}, {"winter", "#00F"}, {"unknown", "#0F0"}} do
        Engine.StoredSettings.SetString("loading_skin", row[1])
        test.Frames(2)
        test.Pixels {{10, 10, row[2]}}
    end
    test.Equal(screen.slider.HandleRect:GetComponent(Engine.UI.Image).Enabled, true)
end)

test("a later question replaces the actions of an earlier one, and lies over the game's windows", function()
    local window = Engine.SceneObject.New("Window", Game.MainCanvas.Transform):AddComponent(Engine.UI.Image)
    window.RectTransform:Stretch()
    local calls = {}
    Loading.ShowUpdateTip("first", function() calls[#calls + 1] = "first" end)
    Loading.ShowUpdateTip("second", function() calls[#calls + 1] = "second" end)
    test.Click(screen.tipConfirmBtn)
    test.Equal({calls, shows(screen.updateTip)}, {{"second"}, true})
    test.Click(screen.tipCancelBtn)
    test.Equal({screen.updateTip.Text, shows(screen.updateTip)}, {"", false})
    Engine.Object.DestroyNow(window.SceneObject)
end)

test("the repair button asks in the player's language, and confirming reboots", function()
    for _, row in ipairs {{"EN", "Delete all patches\nto repair the game?"}, {"ZH_CN", "是否确定删除所有补丁包，\n进行修复？"}} do
        I18N_Mgr.Instance:SetCurLanguage(EnLanguage[row[1]], false)
        Loading.HideUpdateTip()
        test.Click(screen.repairBtn)
        test.Equal(screen.updateTip.Text, row[2], row[1])
    end
    if test.HasFailed() then return end
    Game.SetConfig("repaired", "yes")
    test.Click(screen.tipConfirmBtn)
    test.Frames(100)
    error "no reboot"
end)
