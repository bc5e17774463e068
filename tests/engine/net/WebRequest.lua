local test = require "Scenario"
local WebRequest, FormSection = Engine.Networking.WebRequest, Engine.Networking.FormSection
local server = os.getenv("SERVER")

local function finish(request)
    request:Send()
    test.WaitUntil(function() return request.IsDone end)
    return request
end

test("methods, bodies and forms reach the server", function()
    local echo = server .. "/echo"
    test.Equal(finish(WebRequest.Get(echo)).Text, "GET||")
    test.Equal(finish(WebRequest.Post(echo, "a\0b")).Data:AsString(), "POST|application/octet-stream|a\0b")
    test.Contains(finish(WebRequest.New(echo, "PUT", "x")).Text, "PUT|")
    test.Contains(finish(WebRequest.PostForm(echo, {a = "1 &", b = "é"})).Text, "urlencoded|a=1%20%26&b=%C3%A9")
    test.Contains(finish(WebRequest.PostMultipart(echo, {FormSection.New("file", "data", "a.jpg")})).Text,
                  'name="file"; filename="a.jpg"\r\nContent-Type: application/octet-stream\r\n\r\ndata\r\n')

    local request = WebRequest.Get(echo)
    request:SetRequestHeader("X-Word", "old")
    request:SetRequestHeader("x-word", "new")
    test.Equal(finish(request):GetResponseHeader("x-echo"), "new")
    test.Raises("already been sent", request.Send, request)
end)

test("failures tell the network from the server", function()
    local missing = finish(WebRequest.Get(server .. "/missing"))
    test.Equal({missing.IsNetworkError, missing.IsHttpError, missing.ResponseCode}, {false, true, 404})

    local slow = WebRequest.Get(server .. "/silent")
    slow.Timeout = 0.05
    test.Equal({finish(slow).IsNetworkError, slow.IsHttpError, slow.Error}, {true, false, "Request timeout"})
end)

test("a request that nobody holds completes, an aborted one at once, and a hanging one does not delay quitting", function()
    local heard = {}
    local function send(path)
        local request = WebRequest.Get(server .. path):Send()
        request.Completed = request.Completed + function(done) heard[#heard + 1] = done.Error or done.Text end
        return request
    end
    send("/silent"):Abort()
    send("/echo")
    collectgarbage()
    test.WaitUntil(function() return #heard == 2 end)
    test.Equal(heard, {"Request aborted", "GET||"})
    send("/silent")
end)
