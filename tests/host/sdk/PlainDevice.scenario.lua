-- A phone whose device file says nothing.
local test = require "Scenario"

test("no log-in and no payment succeeds", function()
    local sdk, heard = YarvelSdk.Instance, {}
    local function hearStatus(text) heard[#heard + 1] = require("cjson").decode(text).status end
    sdk:Init()
    sdk:Login(hearStatus)
    sdk:Pay("{}", hearStatus)
    test.Frames(2)

    for _, name in ipairs {"LoginSuccess", "LoginFail", "PaySuccess", "PayFail"} do
        CirrixSDK[name .. "Callback"] = function() heard[#heard + 1] = name end
    end
    CirrixSDK.Login()
    CirrixSDK.Pay(600, "order")
    test.Frames(2)
    test.Equal(heard, {"0", "0", "LoginFail", "PayFail"})
end)

test("the cloud bridges stay idle", function()
    CirrixSDK.Launch()
    CirrixSDK.OpenHelpCenter()
    -- Twice, since a read that failed must not count as an empty file.
    for _ = 1, 2 do test.Raises("closed", CirrixSDK.SetStoredPref, "key", "value") end
    test.Equal({CirrixSDK.IsRunningOnNimbo(), test.Logged("非云端无需启动"), test.NewCalls("")}, {false, 1, {}})

    local cloud, results = CloudGameSdk.Instance, {}
    cloud.InitCallbackLua = function(success) results[#results + 1] = success end
    cloud:Init()
    cloud:requestAuthToken()
    test.Equal({results, cloud:isRunningCloud(), test.Logged("Init_end")}, {{false}, false, 1})
end)

test("a missing market client shows a toast, or nothing", function()
    TapTapUpdateManager.Update(7)
    assert(not ReviewManager.Instance:ReviewInMarket("oppo", "com.example", "7"))
    assert(not ReviewManager.Instance:ReviewInMarket("unknown", "com.example", "7"))
    test.Equal(test.NewCalls("Toast."), {"Show(应用市场未安装)"})
    ReviewManager.Instance:OpenGooglePlayReview()
    test.WaitUntil(function() return test.Logged("打开GooglePlay应用评论完成") == 1 end)
end)
