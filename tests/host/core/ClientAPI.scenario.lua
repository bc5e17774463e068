local test = require "Scenario"
local LuaUtil, V = Client.LuaUtil, Engine.Vector3.New

test("the phone answers as its device file says", function()
    test.Equal(ClientAPI.FetchSocInfo(), "Acme Swift 9")
    test.Equal({Client.Util.NetAvailable, Client.Util.IsWifi}, {true, false})
    test.Equal({ClientAPI.IsKeyboardVisible(), ClientAPI.GetKeyboardHeight()}, {false, 0})
    local keyboard = Engine.OnScreenKeyboard.Open()
    test.Equal({ClientAPI.IsKeyboardVisible(), ClientAPI.GetKeyboardHeight()}, {true, 400})
    keyboard:Close()
end)

test("a URL reaches the phone and its handler, but an option does not", function()
    Client.URLHandler.OpenURL("https://example.com/?a=1;b")
    Engine.Application.OpenURL("--help")
    local calls = Engine.Phone.ReceivedCalls()
    test.Equal(calls[calls.Length - 1], "Application.OpenURL(https://example.com/?a=1;b)")
    test.Equal({test.Logged("no-such-browser"), test.Logged("not a URL")}, {1, 1})
end)

test("texts count 16-bit units and are logged as they are", function()
    test.Equal(ClientAPI.GetShortString("é😀好!", 4), "é😀好")
    test.Raises("out of range", ClientAPI.GetShortString, "好", 2)
    test.Raises("out of range", ClientAPI.GetShortString, "好", -1)
    test.Equal(ClientAPI.StringToBytes("好").Length, 3)
    test.Equal(ClientAPI.BytesToString(ClientAPI.StringToBytes("好\255")), "好\239\191\189")

    ClientAPI.Log(HovLib.LogLevel.Debug, "{0} quiet")
    ClientAPI.Log(HovLib.LogLevel.Warn, "{0} loud")
    test.Equal({test.Logged("{0} quiet"), test.Logged("{0} loud")}, {0, 1})
    assert(ClientAPI._clientTime.IsRunning and not ClientAPI.StopWatch.IsRunning)
end)

test("the transform shortcuts", function()
    local parent = Engine.SceneObject.New("parent")
    local child = Engine.SceneObject.New("child", parent.Transform)
    LuaUtil.SetPos(parent, 1, 2, 3)
    LuaUtil.SetLocalScale(parent, 2, 2, 2)
    LuaUtil.SetLocalRotation(parent, 0, 90, 0)
    LuaUtil.SetLocalPos(child, 0, 0, 1)
    test.Near(V(LuaUtil.GetPos(child, nil, nil, nil)), V(3, 2, 3))
    LuaUtil.SetRotation(child, 0, 180, 0)
    test.Near(child.Transform.LocalEulerAngles, V(0, 90, 0))
    LuaUtil.TurnTo(child, 1, 0, 5)
    test.Near(child.Transform.LocalEulerAngles, V(0, 0, 270))

    test.Raises("out of range", LuaUtil.SetPos, child, 0 / 0, 0, 0)
    ClientAPI.DestroySceneObject(parent)
    test.Frames()
    test.Raises("destroyed", LuaUtil.SetPos, child, 0, 0, 0)
end)

test("angles, resolutions and script folders", function()
    for _, case in ipairs {{0, 2, 0}, {1, 0, -90}, {0, -1, -180}, {-1, 0, -270}, {-1, 1, -315}, {0, 0, 0}} do
        test.Near(LuaUtil.Vec2ToAngle(Engine.Vector2.New(case[1], case[2])), case[3])
    end
    for _, case in ipairs {{108, 192, true}, {108, 240, false}, {192, 108, true}, {192, 108, false}} do
        ClientAPI.SetResolution(case[1], case[2], true)
        test.Equal(LuaUtil.IsResolutionChanged(), case[3])
    end
    for path, folder in pairs {["Lua/ui/main/win.lua"] = "ui/main", ["Lua/win.lua"] = false, ["Art/ui/a.png"] = false} do
        test.Equal(LuaUtil.GetLuaDir(path, "Lua/") or false, folder)
    end
end)
