-- Runs against servers.py.
local test = require "Scenario"
local WsClient = NewNetworkManager.WsClient

local port = tonumber(os.getenv("WEBSOCKET_PORT"))
local url = "ws://127.0.0.1:" .. port
local heard = {}

local function hear(...) heard[#heard + 1] = table.concat({...}, "|") end

-- Each expected text is the beginning of what was heard.
local function expect(...)
    local expected = {...}
    test.WaitUntil(function() return #heard >= #expected end, expected[1]:sub(1, 80))
    for i, text in ipairs(heard) do heard[i] = text:sub(1, expected[i] and #expected[i]) end
    test.Equal(heard, expected)
    heard = {}
end

local function open()
    local client = NewNetworkManager.Connect("127.0.0.1", port)
    client:Connect()
    expect("open")
    return client
end

local function listen()
    NewNetworkManager.SetNetworkCallback(function(name, _, ...) hear(name, ...) end,
        function(_, text, kind) hear(kind, text, "") end)
end
listen()

test("texts, fragments, binary frames, pings and the server's close code arrive", function()
    local client = open()
    assert(client.IsOpen and NewNetworkManager._sockets[url] == client)
    test.Equal(tostring(client), "WsClient(" .. url .. "/True)")

    local large = ("阵"):rep(1000000)
    for _, text in ipairs {"", large, "bad\xFF", "fragments", "binary", "ping"} do client:Send(text) end
    expect("text||", "text|" .. large .. "|", "text|bad\u{FFFD}|", "text|fragmented|", "text|abc\u{FFFD}|", "ping||",
        "text|answered|")
    client:Ping()
    expect("pong||")
    client:Send("close")
    expect("close|4001|bye {0}")
    assert(not client.IsOpen and NewNetworkManager._sockets.Count == 0)
end)

test("a failure is an error and an abnormal close", function()
    for _, command in ipairs {"drop", "too much"} do
        open():Send(command)
        expect("error|0|", "close|1006|")
    end
    local deaf = require("socket.core").tcp()
    assert(deaf:bind("127.0.0.1", 0))
    for _, failing in ipairs {url .. "/refuse", "ws://127.0.0.1:" .. select(2, deaf:getsockname())} do
        WsClient.New(failing):Connect()
        collectgarbage()
        expect("error|0|", "close|1006|")
    end
    deaf:close()
end)

test("a server that breaks the protocol and keeps the line open is given up on as after a close", function()
    local faults = {
        ["8300"] = "frame contained an illegal opcode", ["8b00"] = "frame contained an illegal opcode",
        c10178 = "frame contained illegal reserved bits", a10178 = "frame contained illegal reserved bits",
        ["81810000000078"] = "frame was masked", ["897e007e" .. ("00"):rep(126)] = "control frame size was invalid",
        ["880203e7"] = "close frame reason code was invalid", ["880100"] = "close frame payload size was invalid",
        ["8101ff"] = "frame payload was not valid utf8", ["0900"] = "control frame was fragmented",
        ["800178"] = "continuation frame was unexpected", ["010178810178"] = "data frame was unexpected",
    }
    local frames = {}
    for frame in pairs(faults) do frames[#frames + 1] = frame end
    local events, count = {}, 0
    local function note(name, ws, detail)
        events[ws], count = (events[ws] or "") .. name .. " " .. (detail or "") .. "|", count + 1
    end
    local function message(_, text, kind) hear(kind or "plain", text) end
    NewNetworkManager.SetNetworkCallback(function(name, ws, code, text)
        note(name, ws, name == "close" and code or text)
    end, message)
    NetworkManager.SetNetworkCallback(function(name, ws, e)
        note(name, ws, name == "close" and e.Code or name == "error" and e.Message)
    end, message)
    local clients = {}
    for _, frame in ipairs(frames) do
        local client = WsClient.New(url .. "/" .. frame)
        client:Connect()
        clients[client], clients[NetworkManager.Connect("127.0.0.1", port)] = frame, frame
    end
    test.WaitUntil(function() return count == 2 * #frames end, "opening")
    for client, frame in pairs(clients) do
        test.Equal(events[client], "open |", frame)
        client:Send("break " .. frame)
        events[client] = nil
    end
    local broken = Engine.Time.RealNow
    test.WaitUntil(function() return count == 6 * #frames end)
    -- The server's own keep-alive would end the connections after 20 s.
    assert(Engine.Time.RealNow - broken < 10)
    for client, frame in pairs(clients) do
        test.Equal(events[client], "error The WebSocket " .. faults[frame] .. "|close 1006|", frame)
    end
    test.Equal(test.Logged("WS_WARN:The WebSocket "), #frames)
    test.Equal(heard, {})
    listen()
end)

test("a close carries what the protocol allows", function()
    for _, case in ipairs {
        {3000, "done", "close|3000|done"},
        {1000, "x" .. ("阵"):rep(50), "close|1000|x" .. ("阵"):rep(40)},
        {1006, "reserved", "close|1005|"},
    } do
        local client = open()
        client:Close(case[1], case[2])
        client:Send("too late")
        expect(case[3])
    end
    test.Equal({test.Logged("is not open"), test.Logged("too late")}, {3, 0})
end)

test("closing in the middle of incoming messages is clean", function()
    for _ = 1, 20 do
        local client = open()
        for _ = 1, 200 do client:Send("fragments") end
        client:Send("flood")
        test.WaitUntil(function() return #heard > 0 end)
        client:Close(1000, "enough")
        test.WaitUntil(function() return not client.IsOpen end)
        test.Equal(heard[#heard], "close|1000|enough")
        heard = {}
    end
end)

test("a replaced connection closes without a callback", function()
    local first = open()
    local second = NewNetworkManager.Connect("127.0.0.1", port)
    test.WaitUntil(function() return not first.IsOpen end)
    test.Equal({heard, test.Logged("连接关闭(1000/client replaced)"), second.IsOpen}, {{}, 1, false})
    second:Connect()
    second:Close(1000, "never mind")
    test.WaitUntil(function() return heard[#heard] == "close|1000|never mind" end)
    heard = {}
end)

test("a bad URL is refused", function()
    for _, bad in ipairs {"ws://a b", "ws://a/\r\nHost: b", "http://a", "ws://", "ws://a:0", "ws://a:65536", "ws://u@a"} do
        test.Raises("bad URL", WsClient.New, bad)
    end
    test.Raises("bad URL", NetworkManager.Connect, "a\0b", 80)
end)

test("scripts can use the client beneath", function()
    local kit = WebClientKit.WebSocket
    local ws = kit.WebSocket.New(url)
    ws.OnOpen = function(self) self:Send(Stdlib.ByteArray.New("\0\xFF")) end
    ws.OnBytes = function(self, bytes)
        hear(bytes:AsString())
        self:Send(kit.WebSocketFrame.NewPing("mine"))
    end
    ws.OnPong = function(_, bytes) hear(bytes:AsString()) end
    ws:Open()
    expect("\0\xFF", "mine")
    test.Raises("at most 125 bytes", ws.Send, ws, kit.WebSocketFrame.NewPing(("x"):rep(126)))
end)

test("the older manager opens at once, hands out event objects and keeps a replaced client", function()
    NetworkManager.SetNetworkCallback(function(name, _, e)
        hear(name, name == "close" and e.Code .. " " .. e.Reason or name == "error" and type(e.Message) or "")
    end, function(_, text, kind) hear(kind or "plain", text, "") end)
    Config.Instance.EnableNetworkLog = true
    local first, second = NetworkManager.Connect("127.0.0.1", port), NetworkManager.Connect("127.0.0.1", port)
    expect("open", "open")
    test.Equal({first.State, test.Logged("Socket(" .. url .. ") already exist")}, {WebSocketState.Open, 1})

    local opcodes = {}
    first.OnMessage = first.OnMessage + function(sender, e) opcodes[#opcodes + 1] = sender == first and e.Opcode end
    first:Send("ping")
    expect("ping|secret|", "plain|answered|")
    first:Ping("secret")
    first:Send("binary")
    expect("pong|secret|", "plain|abc\u{FFFD}|")
    test.Equal(opcodes, {9, 1, 10, 2})
    first:Send("close")
    expect("close|4001 bye {0}")
    second:Send("drop")
    expect("error|string", "close|1006")
    assert(test.Logged("WS:") > 0 and test.Logged("secret") == 0)
end)
