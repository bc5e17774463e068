-- One message to a server and back, over framed TCP. Any server that returns the bytes it gets will do, such as
-- examples/echo_server.py.
local cmsgpack = require "cmsgpack"

local echo = {}

-- Calls `done` once: with the text that came back, or with nil.
function echo.Send(address, text, done)
    local host, port = address:match("^(.+):(%d+)$")
    if not host then return done(nil) end

    local function finish(client, answer)
        GNetworkManager.SetNetworkCallback(nil, nil)
        client:Close(1000, "done")
        done(answer)
    end

    GNetworkManager.SetNetworkCallback(
        function(event, client)
            if event == "open" then return client:Send(cmsgpack.pack({text = text})) end
            finish(client, nil)
        end,
        function(client, body) finish(client, cmsgpack.unpack(body).text) end)
    GNetworkManager.Connect(host, tonumber(port), GNetworkManager.DEFAULT_NAME)
end

return echo
