local test = require "Scenario"
test.allowUncaught = true

test("the launch starts analytics and then the crash reporter", function()
    test.Contains(table.concat(Engine.Phone.ReceivedCalls():ToTable(), "\n"):gsub("gamehost%.", ""), [[
Analytics.start(app, https://analytics.example, Normal, Local)
Analytics.enableAutoTrack(51)
Analytics.track(app_start, {})]])
    test.Contains(table.concat(Engine.Phone.ReceivedCalls():ToTable()), "CrashReporter.init(crash)")
    Engine.Debug.LogException("broken")
    test.Equal(test.NewCalls("gamehost.CrashReporter."), {"postException(broken, )"})
    Engine.Debug.LogException("broken\0 whole")
    test.Equal(test.Logged("broken\0 whole"), 1)
end)

test("analytics leave out what is empty", function()
    AnalyticsManager.SendEvent("", {a = "b"})
    AnalyticsManager.SendEvent("level", {[""] = "skipped", reached = 3})
    test.Raises("texts or numbers", AnalyticsManager.SendEvent, "bad", {nested = {}})
    AnalyticsManager.SetSuperProperties("k", "")
    AnalyticsManager.SetSuperProperties("k", "v")
    test.Equal(test.NewCalls("gamehost.Analytics."), {'track(level, {"reached":"3"})', 'setSuperProperties({"k":"v"})'})
    AnalyticsManager.SetUserID("u7")
    test.Equal(test.Logged("user id = u7"), 1)
end)

test("each pause hands over the notifications that are still ahead", function()
    PushManager.NotifyDelay(1, "before Init", "", 3600)
    PushManager.Init()
    PushManager.NotifyDelay(2, "replaced", "", 3600)
    PushManager.NotifyDelay(3, "past", "", -1)
    PushManager.NotifyDelay(4, "cleared", "", 3600)
    PushManager.Clear(4)
    local time = (Stdlib.DateTime.Now + 3600).Ticks
    EventManager.RegisterLuaEvent("EVT_APP_PAUSE", function() PushManager.Notify(2, "T", "M", time, "s", nil) end, {})
    test.NewCalls("")
    for _ = 1, 2 do
        test.LeaveAndReturn()
        test.Equal(test.NewCalls("gamehost.Notifications."), {
            ("send(2, message, T, M, s, , com.android.example.WORK_EMAIL, True, %s)"):format(tostring(time)),
            "cancelAllDisplayed()",
        })
    end
    assert(PushManager.IsNotificationEnable() and not PushManager.GetNotificationPermission())
    PushManager.ShutDown()
    test.LeaveAndReturn()
    test.Equal(test.NewCalls("gamehost.Notifications."), {"cancelAllScheduled()"})
end)

test("the browser injects its script once an opening, and the page can close it", function()
    local browser, events = BrowserOpen.Instance, {}
    browser.luaCallback = function(...) events[#events + 1] = table.concat({...}, " ") end
    browser:OpenUrl(nil)
    test.WaitUntil(function() return events[#events] == "OnBrowserClosed" end)
    test.Equal(events, {
        "OnBrowserStartLoading https://help.example/", "OnBrowserFinishLoading https://help.example/",
        "OnBrowserStartLoading https://help.example/2", "OnBrowserFinishLoading https://help.example/2",
        "OnBackButtonPressed", "OnJsCallback Close", "OnJsCallback close", "OnBrowserClosed",
    })
    local calls = test.NewCalls("gamehost.Browser.")
    test.Contains(calls[1], '"hidesTopBar":true,"customBackButton":true')
    test.Contains(calls[2], "function closeThisWebView()")
    test.Equal({unpack(calls, 3)}, {"runScript(onBackClick())", "close()"})

    browser:OpenUrl("https://absent.example/")
    test.Frames(2)
    test.Contains(events[#events], "OnBrowserFinishLoadingWithError https://absent.example/")
end)

test("market jumps aim each market's own link at its installed client", function()
    local function started(link, package) return {("android.intent.action.VIEW, %s, %s)"):format(link, package)} end
    for market, expected in pairs {
        oppo = started("market://details?id=com.example", "com.oppo.market"),
        ["4399"] = started("m4399://gameDetail?gameId=7&package=com.example", "com.m4399.gamecenter"),
        taptap = started("taptap://market.example/app?tab_name=review&app_id=7", "com.taptap.pad"),
    } do
        assert(ReviewManager.Instance:ReviewInMarket(market, "com.example", "7"))
        test.Equal(test.NewCalls("Intent.Start("), expected, market)
    end
    TapTapUpdateManager.Update(7)
    test.Equal(test.NewCalls("Intent.Start("),
        started("taptap://market.example/app?app_id=7&source=outer|update", "com.taptap.pad"))

    assert(ReviewManager.Instance:ReviewInMarket("bili", "com.example", "7"))
    ReviewManager.Instance:OpenGooglePlayReview()
    test.WaitUntil(function() return test.Logged("2 打开GooglePlay 应用评论失败:NoAccount") == 1 end)
    test.Equal(test.NewCalls("Toast."), {"Show(即将打开应用市场)", "Show(打开应用市场失败)"})
end)

test("page messages reach the script bridge, whoever else listens to the browser and fails", function()
    test.allowUncaught = true
    local heard = {}
    local function listen(message) heard[#heard + 1] = message end
    BrowserOpen.Instance.luaCallback = function(name) if name == "OnJsCallback" then error("in the browser") end end
    WebViewBridge.MessageReceived = WebViewBridge.MessageReceived + listen
    WebViewKit.OpenUrl("https://help.example/2", WebViewKit.DisplayOptions.New())
    test.WaitUntil(function() return #heard == 2 end)
    WebViewBridge.MessageReceived = WebViewBridge.MessageReceived - listen
    BrowserOpen.Instance.luaCallback = nil
    test.Equal({heard, test.Logged("in the browser")}, {{"Close", "close"}, 2})
end)

test("output devices tell their kind, and an unknown one is UNKNOWN", function()
    local kinds = {}
    for _, device in ipairs(SystemVolume.OutputDevices():ToTable()) do kinds[#kinds + 1] = tostring(device.kind) end
    test.Equal(kinds, {"BUILTIN", "BLUETOOTH", "UNKNOWN"})
    test.Equal(AudioOutputDeviceType.BLUETOOTH:ToInt(), 3)
end)
