local test = require "Scenario"

-- A beat's error is logged and goes uncaught, as in a game.
test.allowUncaught = true

local logged = {}
Engine.Application.LogMessageReceived = Engine.Application.LogMessageReceived + function(text)
    logged[#logged + 1] = text
end

test("an error in a callback of the host names the callback before its file and line", function()
    local hp = 0
    local tween = TweenKit.Tweens.Value(function() return hp end, function(v) hp = v end, 1, 10)
    tween.OnCompletion = function() error "no hero" end
    local button = Engine.SceneObject.New("Buy"):AddComponent(Engine.UI.Button)
    button.OnClick:AddListener(function() error "no money" end)
    EventManager.RegisterLuaEvent("EVT_NAMED", function() error "nobody home" end, {})
    GNetworkManager.SetNetworkCallback(function(event) error("no " .. event) end, function() error "no body" end)
    local cases = {
        {function() tween:Complete(true) end, "in the OnCompletion of a tween: Boot.lua:14: no hero"},
        {function() button:Click() end, 'in the OnClick of the button "Buy": Boot.lua:16: no money'},
        {function() EventManager.FireScriptEvent("EVT_NAMED", "x") end,
         'in a listener of the event "EVT_NAMED": Boot.lua:17: nobody home'},
        {function() GNetworkManager.OnConnOpen(nil, nil) end,
         'in the network callback of GNetworkManager, on "open": Boot.lua:18: no open'},
    }
    for _, case in ipairs(cases) do test.Raises(case[2], case[1]) end
    GNetworkManager.EnqueueEvent("game", nil, SocketEvent.Message, nil)
    test.Frames(1)
    test.Equal(test.Logged "in the message callback of GNetworkManager: Boot.lua:18: no body", 1)
    GNetworkManager.Dispose()

    local function failing() error "no frame" end
    UpdateBeat:Add(failing)
    test.Frames(1)
    UpdateBeat:Remove(failing)
    test.Equal(test.Logged "in a listener of UpdateBeat: Boot.lua:33: no frame" > 0, true)
end)

test("a routine's error that crossed the host keeps its one traceback", function()
    Engine.Routine.Start(function() EventManager.FireScriptEvent("EVT_NAMED", "x") end)
    local text = logged[#logged]
    local _, tracebacks = text:gsub("stack traceback:", "")
    test.Contains(text, 'in a listener of the event "EVT_NAMED"')
    test.Equal(tracebacks, 1)
end)
