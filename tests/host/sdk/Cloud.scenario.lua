local test = require "Scenario"
test.allowUncaught = true
local heard = {}

local function hear(...) heard[#heard + 1] = {...} end

local function answers()
    test.Frames(2)
    local got = heard
    heard = {}
    return got
end

local function wait(seconds) test.Frames(seconds / 0.02) end

test("inside the cloud client the launch fetches the device and the preferences", function()
    assert(CirrixSDK.IsRunningOnNimbo())
    test.Equal({CirrixSDK.GetDeviceInfo(), CirrixSDK.GetDeviceConfig("fps")}, {"phone", "30"})
    test.Equal({CirrixSDK.GetStoredPref("sound"), CirrixSDK.GetStoredPref("absent")}, {"on", ""})
    test.Equal(test.NewCalls(""), {})
end)

test("a log-in and a payment run once at a time, and a failing log-out callback still logs out", function()
    CirrixSDK.LoginSuccessCallback, CirrixSDK.PaySuccessCallback = hear, hear
    for _ = 1, 2 do
        CirrixSDK.Login()
        CirrixSDK.Pay(600, "order")
    end
    test.Equal(answers(), {{'{"status":"1","userId":"u7","token":"SECRET","level":[3]}'}, {"paid"}})
    test.Equal({CirrixSDK.IsLogined, CirrixSDK.UserID}, {true, "u7"})
    test.Equal({CirrixSDK.GetLoginResultData("level"), CirrixSDK.LoginResult.token}, {"[3]", "SECRET"})

    CirrixSDK.LogoutCallback = function() error("bad callback") end
    CirrixSDK.Logout()
    test.Equal({CirrixSDK.IsLogined, CirrixSDK.UserID, test.Logged("bad callback")}, {false, nil, 1})
    test.Equal(test.Logged("SECRET"), 0)
end)

test("a plug-in start carries its parameters as JSON inside JSON, and its token is masked", function()
    CirrixSDK.OpenMicroCommunityVerticalScreen("home", "Ann", "u7", "SECRET", "config")
    local request = require("cjson").decode(test.NewCalls("com.tovix.cxsdk.")[1]:match("%b{}"))
    test.Equal({request.plugName, request.messageType, require("cjson").decode(request.param)}, {"MicroCommunity", 150,
        {action = "home", nickname = "Ann", userId = "u7", token = "***", screenOrientation = "1", config = "config"}})
    test.Equal(test.Logged("SECRET"), 0)
end)

test("account files", function()
    test.Equal({CirrixSDK.GetAccountData("a1", "r2"), CirrixSDK.GetAccountData("a1", "r3")}, {"stored", nil})
    CirrixSDK.SaveAccountData("a1", "r3", "new")
    test.Equal(CirrixSDK.GetAccountData("a1", "r3"), "new")
    for _, id in ipairs {"../a", "a\\b", "a\0"} do
        test.Raises("cannot hold", CirrixSDK.SaveAccountData, "a1", id, "")
    end
end)

test("preferences are saved once, 5 s after the last change", function()
    for level = 1, 3 do
        wait(1)
        CirrixSDK.SetStoredPref("level", tostring(level))
    end
    wait(4.9)
    test.Equal(test.Logged("保存文件成功"), 0)
    wait(6)
    test.Equal(test.Logged("保存文件成功"), 1)
    test.Equal(test.Logged('保存文件成功，path:StoredPrefs.json, fileText:{\n  "level": "3",\n  "sound": "on"\n}'), 1)
end)

test("the cloud client logs the user out on its own", function()
    CirrixSDK.LoginSuccessCallback, CirrixSDK.LogoutCallback = nil, hear
    CirrixSDK.Login()
    test.WaitUntil(function() return #heard > 0 end)
    test.Equal({answers(), CirrixSDK.IsLogined}, {{{'{"isMicroLogout":"true"}'}}, false})
end)

test("the cloud-play SDK reports to its callbacks", function()
    local cloud = CloudGameSdk.Instance
    for _, name in ipairs {"InitCallbackLua", "TokenCallback", "SendPayCallback", "PayResultCallback"} do
        cloud[name] = hear
    end
    cloud:Init()
    test.Equal(answers(), {{true}})
    cloud:requestAuthToken()
    cloud:sendPayOrder("o1", 600, "gem", "Gems", "")
    test.Equal(answers(), {{true, "SECRET"}, {true, "o1", ""}, {false, "o1", "this device has no account"}})
    test.Equal(test.Logged("SECRET"), 0)
    assert(not table.concat(Engine.Phone.ReceivedCalls():ToTable()):find("SECRET"))
end)
