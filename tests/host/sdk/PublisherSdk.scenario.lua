local test = require "Scenario"
local holder = Engine.SceneObject.New("YarvelSdk")
local sdk = YarvelSdk.Instance
local heard

local function hear(text) heard[#heard + 1] = text end

local function sent(operation, ...)
    heard = {}
    sdk[operation](sdk, ...)
    test.Frames(2)
    return test.NewCalls("android.app.Activity.")
end

test("nothing reaches the activity before Init", function()
    assert(sdk == YarvelSdk.Instance and Engine.SceneObject.Find("YarvelSdk") == holder)
    test.Equal({sdk:StopRecordToText(), sdk:GetCurrentLanguage()}, {"1", nil})
    test.Raises("not a JSON object", sdk.GetDeviceInfo, sdk)
    test.Equal(sent("Helper"), {})
end)

test("Init registers its listeners before it starts the SDK", function()
    sdk.UnReadMsgEvent = hear
    test.Equal(sent("Init", "en"), {
        "checkSelfPermission(android.permission.POST_NOTIFICATIONS)",
        "requestPermissions([android.permission.POST_NOTIFICATIONS], 0)",
        "ExecuteSDKFuncAsync(BindStatueCallBack, setBindAccountListener, [])",
        "ExecuteSDKFuncAsync(UnReadMsgCallBack, CSPlugin, [setNoReadListener])",
        "ExecuteSDKFuncAsync(ReceiptCallBack, setReceiptListener, [])",
        "InitSDK(en)",
        "SetPushTokenListener(PushTokenCallBack)",
    })
    test.Equal(heard, {"3"})
    test.Equal({test.Logged("【sdk push Token: [***]"), test.Logged("SECRET")}, {1, 0})
    test.Equal(test.Logged("#YarvelSdkCallBack-LoginCallBack#:NULL"), 1)
    test.Equal(test.Logged("LoginEvent object is null"), 1)
end)

test("answers reach their callbacks unchanged, and tokens no log", function()
    for _, slot in ipairs {"ShareEvent", "AdCallback", "TranslateEvent", "GetExtEvent", "FetchProductsEvent"} do sdk[slot] = hear end
    for _, case in ipairs {
        {'{"status":"1","userId":"u7","token":"SECRET-login"}', "Login", hear},
        {'{"status":"1","money":"6"}', "Pay", '{"accessToken":"SECRET-pay"}', hear},
        {'{"status":"1"}', "Logout", hear},
        {"SECRET-push", "SetPushTokenListener", hear},
        {"ways", "GetPaymentWay", hear},
        {"products", "QueryOutAppProducts", hear},
        {"achieved", "InvokeAchievementMethod", "{}", hear},
        {"shared", "Share", "feed", "{}", "ShareCallBack"},
        {"advert", "ShowOverseaAd", "shop", "u7"},
        {"translated", "TranslateText", "{}"},
        {"ext", "GetChannelExtInfo", "channel", "{}", "GetExtCallBack"},
        {"fetched", "FetchProductsByIds", {"gem"}},
    } do
        assert(not table.concat(sent(unpack(case, 2))):find("SECRET"))
        test.Equal(heard, {case[1]}, case[2])
    end
    test.Equal(test.Logged("SECRET"), 0)
end)

test("a slot is read when the answer comes, and an unknown receiver is only logged", function()
    sdk:Pay("{}", function() error("replaced") end)
    sdk.PayEvent = hear
    sent("ShowStoreReview")
    test.Equal({#heard, test.Logged("ShowStoreReviewCallBack to YarvelSdk has no receiver")}, {1, 1})
    sent("Login", nil)
    test.Equal(test.Logged("LoginEvent object is null"), 0)
end)

test("requests that the host builds itself", function()
    local advert = '{\r\n' .. table.concat({
        '            "adPlatform": "1"', '            "adType": "1"', '            "business": "2"',
        '            "place": "a\\",\\"b"', '            "userId": "{0}"'}, ",\r\n") .. '\r\n        }'
    for _, case in ipairs {
        {'Start(Community, {"userId": "7"}, C)', "Start", "MicroCommunity", '{"userId": "7"}', "C"},
        {'Start(OfficialSeaAd, {"userId":"7","a":1,"sid":"7"}, C)',
            "Start", "OfficialAd", '{"userId":"7", "a":1}', "C"},
        {"Start(FlyingAdLog, {}, C)", "Start", "FlyingAdLog", "{ }", "C"},
        {'GetProuctsByIds(, ["gem",60,true], GetProductsCallBack)', "GetProuctsByIds", {"gem", 60, true}},
        {"FetchProductsByIds([], FetchProductsCallBack)", "FetchProductsByIds", {}},
        {"SwitchLanguage(th, SwitchLanguageCallBack)", "SetSdkLanguage", "th"},
        {"ExecuteSDKFuncSync(switchSilentLogin, [0])", "SwitchSilentLogin", false},
        {"GetDeviceInfo(6)", "GetDeviceInfo", 6},
        {"GetDeviceInfo(6, C)", "GetDeviceInfo", "6", "C"},
        {"AccountCenter()", "AccountCenter"},
        {false, "AccountCenter", "{}"},
        {"ExecuteSDKFuncAsync(OfficialAdCallBack, OfficialAdPlugin, [handleMediation, " .. advert .. "])",
            "ShowOverseaAd", 'a","b', "{0}"},
    } do
        test.Equal(sent(unpack(case, 2)), {case[1] or nil}, case[2])
    end
    test.Equal(sdk:GetDeviceInfo(true), '{"encode":"1","osVer":"13"}')
    test.Equal(sdk:GetProperties(PropEnum.game), "demo")
    test.NewCalls("")

    for _, param in ipairs {"[]", '{"userId":7}', '{"userId":"7","sid":"8"}'} do
        test.Raises("plug-in", sdk.Start, sdk, "OfficialAd", param, "C")
    end
    test.Raises("invalid arguments to method: YarvelSdk.GetDeviceInfo", sdk.GetDeviceInfo, sdk, "a", "b", "c")
    test.Equal(sent("Uninit"), {})
end)
