local test = require "Scenario"
local socket = require "socket.core"

local listener = socket.tcp()
assert(listener:bind("127.0.0.1", 0) and listener:listen(8))
listener:settimeout(30)
local port = tonumber((select(2, listener:getsockname())))
local heard

local function frame(body, length)
    length = length or #body
    return "ZM\0\0\0\0\0" .. string.char(bit.rshift(length, 16), bit.rshift(length, 8) % 256, length % 256) .. body
end

local function listen()
    heard = {}
    GNetworkManager.SetNetworkCallback(function(name, _, reason)
        heard[#heard + 1] = reason and name .. " " .. reason:AsString() or name
    end, function(_, body)
        heard[#heard + 1] = type(body) == "string" and body or "[" .. body:AsString() .. "]"
    end)
end

local function expect(...)
    local expected = {...}
    test.WaitUntil(function() return #heard >= #expected end, table.concat(expected, ", "):sub(1, 80))
    test.Equal(heard, expected)
    heard = {}
end

local function accept()
    local peer = assert(listener:accept())
    peer:settimeout(30)
    expect("open")
    return peer
end

-- Gives an open connection and the server's end of it.
local function connect()
    listen()
    local client = SocketClient.New("test")
    client:Init()
    client:ConnectServer("127.0.0.1", port)
    return client, accept()
end

local function logged(text)
    test.WaitUntil(function() return test.Logged(text) > 0 end, text)
end

test("frames go both ways by name until the server closes", function()
    listen()
    local client = GNetworkManager.Connect("localhost", port, GNetworkManager.DEFAULT_NAME)
    local peer = accept()
    assert(client.IsOpen and GNetworkManager.GetClient("game") == client)

    GNetworkManager.Send(require("cmsgpack").pack({1, "two"}), "game")
    client:Send(("x"):rep(1048567))
    client:Ping()
    client:Pong()
    local sent = frame("\x92\x01\xA3two") .. frame("\xA4ping") .. frame("\xA4pong")
    test.Equal(peer:receive(#sent), sent)

    local packed, largest = "qq" .. LZ77.CompressEx(("abc"):rep(9)):AsString(), ("x"):rep(1048566)
    for _, body in ipairs {"", "\xA4ping", "\xA4pong", "\xA4ping\0", "q", "qq", "qq\2\0", packed, largest} do
        peer:send(frame(body))
    end
    expect("[]", "ping", "pong", "[\xA4ping\0]", "[q]", "[" .. ("abc"):rep(9) .. "]", "[" .. largest .. "]")

    SocketClient.loggedIn = true
    peer:close()
    expect("error", "close bytesRead < 1")
    assert(not client.IsOpen and not SocketClient.loggedIn)
    GNetworkManager.Send("late", "game")
    GNetworkManager.Send("lost", "nobody")
    logged("Client " .. tostring(client) .. " not connected")
    test.Equal({test.Logged("Recv bad lz77 compress message!!"), test.Logged("Client nobody not exist")}, {2, 1})
end)

test("a failed connect is one error, with its reason", function()
    local deaf = socket.tcp()
    assert(deaf:bind("127.0.0.1", 0))
    for _, case in ipairs {
        {"127.0.0.1", tonumber((select(2, deaf:getsockname()))), "socketErrCode:[ECONNREFUSED]"},
        {"127.0.0.1", 70000, "【ConnectServer连接失败】【[127.0.0.1],[127.0.0.1],[70000]】"},
        {"::1", port, "【socket连接异常】"},
    } do
        local client = SocketClient.New("test")
        client:Init()
        client:ConnectServer(case[1], case[2])
        expect("error")
        test.Contains(client:GetLastError(), case[3])
    end
    deaf:close()
    SocketClient.New("without Init"):ConnectServer("127.0.0.1", port)
    expect("error")
    listener:accept():close()
end)

test("sending never waits for the server, and a close lets it finish", function()
    local client, peer = connect()
    local body = ("y"):rep(1000000)
    for _ = 1, 12 do client:Send(body) end
    client:Close(1000, "done")
    for _ = 1, 12 do assert(peer:receive(#body + 10) == frame(body)) end
    test.Equal(select(2, peer:receive(1)), "closed")
    expect("error", "error", "close Exception: Operation canceled")
end)

test("a head that announces too much ends the connection", function()
    local _, peer = connect()
    peer:send(frame("before") .. frame("", 1048567))
    expect("[before]", "error", "close Exception: a message of 1048567 bytes is too long")
end)

test("connecting again leaves nothing of the old socket", function()
    local client, old = connect()
    old:send(frame("half", 100))
    logged("Not enough, wait next package")
    client:ConnectServer("127.0.0.1", port)
    local peer = accept()
    test.Equal(select(2, old:receive(1)), "closed")
    peer:send(frame("fresh"))
    expect("[fresh]")
    client:Destory()
    expect("error", "error", "close Exception: Operation canceled")
    client:Destory()
    expect("error")
end)

test("a server that is faster than the game is held back, and loses nothing", function()
    local client, peer = connect()
    local data, frames, at = frame(("z"):rep(1000000)), 0, 0
    peer:settimeout(0.5)
    repeat
        local done, _, partial = peer:send(data)
        frames, at = frames + 1, partial
        assert(frames < 100, "the host went on reading")
    until not done

    local count = 0
    GNetworkManager.SetNetworkCallback(nil, function() count = count + 1 end)
    peer:settimeout(0)
    test.WaitUntil(function()
        if at then at = select(3, peer:send(data, at + 1)) end
        return count == frames
    end)
    client:Destory()
end)

test("a name in use is taken over, and disposing closes everything in silence", function()
    GNetworkManager.Dispose()
    local first = GNetworkManager.Connect("127.0.0.1", port, "game")
    local firstPeer = listener:accept()
    local second = GNetworkManager.Connect("127.0.0.1", port, "game")
    local secondPeer = listener:accept()
    test.WaitUntil(function() return second.IsOpen and not first.IsOpen end)
    test.Equal(test.Logged("Socket(game/127.0.0.1:" .. port .. ") already exist, auto close"), 1)

    listen()
    GNetworkManager.EnqueueEvent("game", second, SocketEvent.Pong, nil)
    GNetworkManager.Dispose()
    for _, peer in ipairs {firstPeer, secondPeer} do test.Equal(select(2, peer:receive(1)), "closed") end
    test.Frames(2)
    assert(#heard == 0 and not GNetworkManager.GetClient("game"))
end)
