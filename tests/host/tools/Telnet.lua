-- Runs with the login word "sesame".
local test = require "Scenario"
local socket = require "socket.core"
local console, port = TelnetManager.Instance, nil

local CLEAR, PROMPT = "\27[1J\27[H", "\r\n > "

test.allowUncaught = true
function dispatch_co(func) coroutine.wrap(func)() end
function prettytostring(value) return "<" .. tostring(value) .. ">" end
Engine.Application.LogMessageReceived = Engine.Application.LogMessageReceived + function(text)
    port = tonumber(text:match("^Start telnet on (%d+)")) or port
end

-- Sends, then steps frames until exactly the answer has come. Without one, until the console has closed.
local function talk(peer, text, answer)
    peer:settimeout(30)
    peer:send(text)
    peer:settimeout(0)
    local got = ""
    test.WaitUntil(function()
        local all, failure, part = peer:receive(answer and #answer - #got or 65536)
        got = got .. (all or part)
        return failure ~= "timeout" and (answer or failure)
    end, text:sub(1, 40))
    if answer then test.Equal(got, answer) end
    return got
end

local function connect()
    local peer = socket.tcp()
    assert(peer:connect("127.0.0.1", port))
    talk(peer, "", "\255\253\1\255\253\33\255\251\1\255\251\3Telnet Server\r\nLogin: ")
    return peer
end

local function logIn()
    local peer = connect()
    talk(peer, "sesame\r", "******")
    talk(peer, "\nsesame\r\0", "\r\nPassword: ******" .. CLEAR .. "Successfully authenticated." .. PROMPT)
    return peer
end

test("a stock telnet client runs a line", function()
    console:StartTelnet(0)
    local screen = os.tmpname()
    local keys = io.popen(("telnet 127.0.0.1 %d > %s 2>&1"):format(port, screen), "w")
    local function answer(prompt, line)
        test.WaitUntil(function()
            local file = assert(io.open(screen))
            local text = file:read("*a")
            return file:close() and text:find(prompt, 1, true)
        end, prompt)
        keys:write(line)
        keys:flush()
    end
    answer("Login: ", "sesame\r")
    answer("Password: ", "sesame\r")
    answer("Successfully authenticated.", "`6 * 7\r")
    answer("<42>", "exit\r")
    answer("Connection closed", "")
    keys:close()
    os.remove(screen)
end)

test("pasted lines run in order, and errors stay in the log", function()
    local peer = logIn()
    talk(peer, "\ba=1x\b\r\nsesame\r\n\r\n", "a=1x\b \b" .. PROMPT .. "sesame" .. PROMPT .. PROMPT)
    talk(peer, "cls\r\n'a+1\r\n", "cls" .. CLEAR .. " > 'a+1" .. PROMPT .. "\r\n<2>" .. PROMPT)
    test.Equal(test.Logged("TelnetConsole"), 1)
    talk(peer, ".\r\n")
end)

test("output reaches only those who have logged in, in place of what they typed", function()
    local guest, peer = connect(), logIn()
    talk(peer, "half", "half")
    print("one\n阵")
    talk(peer, "`3\r\n", "\r\none" .. PROMPT .. "\r\n?" .. PROMPT .. "`3" .. PROMPT .. "\r\n<3>" .. PROMPT)
    test.Equal(talk(guest, "x\r\n"), "*")
    test.WaitUntil(function() return test.Logged("DISCONNECTED: TelnetClient #3 (From: 127.0.0.1:") == 1 end)
    peer:close()
end)

test("the word shows neither in the log nor on the screen, not even in errors", function()
    local peer, heard = logIn(), ""
    talk(peer, "1sesame\r\nerror('sesame')\r\nprint('sesame')\r\n",
        "1sesame" .. PROMPT .. "error('sesame')" .. PROMPT .. "print('sesame')" .. PROMPT)
    test.WaitUntil(function()
        local all, _, part = peer:receive(65536)
        heard = heard .. (all or part)
        return #heard > 0
    end)
    test.Equal(heard, "\r\n***" .. PROMPT)
    test.Equal({test.Logged("unexpected symbol near '1'"), test.Logged("TelnetConsole:1: ***")}, {1, 1})

    -- A game that runs each line in a routine of its own logs the line's error itself.
    local direct = dispatch_co
    dispatch_co = Engine.Routine.Start
    talk(peer, "Engine.Routine.WaitFrame() error('sesame')\r\n", "Engine.Routine.WaitFrame() error('sesame')" .. PROMPT)
    test.WaitUntil(function() return test.Logged("TelnetConsole:1: ***") == 2 end)
    dispatch_co = direct
    talk(peer, ".\r\n")
end)

test("whatever scripts write to standard output or standard error reaches the console too", function()
    local peer, path = logIn(), os.tmpname()
    io.write("one", 1, "\n")
    assert(rawequal(io.stdout:write("two\n"), io.stdout) and rawequal(io.stderr:write("three"), io.stderr))
    io.output(path)
    io.write("to a file")
    io.close()
    io.output(io.stdout)
    print("four")
    talk(peer, "", "\r\none1" .. PROMPT .. "\r\ntwo" .. PROMPT .. "\r\nthree" .. PROMPT .. "\r\nfour" .. PROMPT)
    local file = assert(io.open(path))
    test.Equal(file:read("*a"), "to a file")
    file:close()
    os.remove(path)
    test.Raises("bad argument #1 to 'write' (string expected, got table)", function() io.write({}) end)
    peer:close()
end)

test("a wrong answer or an endless line ends the connection", function()
    test.Equal(talk(connect(), "sesame\r\nno\r\nsesame\r\nintruded = true\r\n"), "******\r\nPassword: **")
    talk(connect(), ("x"):rep(65537))
    test.Frames(2)
    assert(not intruded)
end)

test("stopping ends every connection and frees the port, and a failed start changes nothing", function()
    local peer, taken = logIn(), socket.tcp()
    console:StopTelnet()
    print("unseen")
    test.Equal(talk(peer, ""), "")

    assert(taken:bind("127.0.0.1", 0) and taken:listen(1))
    test.Raises("cannot listen", console.StartTelnet, console, tonumber((select(2, taken:getsockname()))))
    assert(not TelnetManager._telnetServer)
    taken:close()

    console:StartTelnet(port)
    console:StartTelnet(port)
    assert(TelnetManager._telnetServer and TelnetManager._oldWriter and TelnetManager._telnetWriter)
    talk(logIn(), "`1\r\n`2\r\n", "`1" .. PROMPT .. "`2" .. PROMPT .. "\r\n<1>" .. PROMPT .. "\r\n<2>" .. PROMPT)
end)

test("a client that does not read is dropped, not waited for", function()
    local peer, line = logIn(), ("x"):rep(1000000)
    for _ = 1, 30 do print(line) end
    assert(#talk(peer, "") < 30 * #line)
end)

test("neither a shortage of descriptors nor a crowd of strangers keeps anyone out for long", function()
    local ffi, RLIMIT_NOFILE = require "ffi", 7
    ffi.cdef [[
        struct rlimit { unsigned long current, maximum; };
        int getrlimit(int resource, struct rlimit* limit);
        int setrlimit(int resource, const struct rlimit* limit);
    ]]
    local greeted = os.tmpname()
    local stranger = io.popen(("/usr/bin/python3 -c '%s' > %s"):format([[
import socket, sys
sys.stdin.readline()
peers = [socket.create_connection(("127.0.0.1", ]] .. port .. [[), timeout=0.5) for _ in range(3)]
for peer in peers:
    peer.settimeout(30)
    heard = b""
    while not heard.endswith(b"Login: "):
        heard += peer.recv(100) or sys.exit()
print("greeted", flush=True)]], greeted), "w")
    local saved, none = ffi.new("struct rlimit"), ffi.new("struct rlimit")
    ffi.C.getrlimit(RLIMIT_NOFILE, saved)
    none.maximum = saved.maximum
    ffi.C.setrlimit(RLIMIT_NOFILE, none)
    local file = io.open("/dev/null")
    stranger:write("\n")
    stranger:flush()
    test.WaitUntil(function() return test.Logged("Cannot accept a connection on port " .. port) == 1 end)
    ffi.C.setrlimit(RLIMIT_NOFILE, saved)
    assert(not file)
    test.WaitUntil(function() return assert(io.open(greeted)):read("*a") == "greeted\n" end)
    stranger:close()
    os.remove(greeted)

    console:StartTelnet(0)
    local member, guests = logIn(), {}
    for i = 1, 8 do guests[i] = connect() end
    test.Equal(talk(socket.connect("127.0.0.1", port), ""), "")
    -- Guests have 30 s of real time to log in, however fast the frames run.
    test.Frames(2 * 30 / 0.02)
    talk(guests[1], "sesame\r", "******")
    for _, guest in ipairs(guests) do guest:close() end
    talk(connect(), "x\r\n")
    talk(member, "`4\r\n", "`4" .. PROMPT .. "\r\n<4>" .. PROMPT)
end)
