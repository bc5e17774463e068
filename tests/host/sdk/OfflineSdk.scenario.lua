local test = require "Scenario"

test("the offline implementation answers at once, and says that it was chosen", function()
    local sdk, answers = YarvelSdk.Instance, {}
    local function hear(text) answers[#answers + 1] = require("cjson").decode(text) end
    sdk:Login(nil)
    sdk:Login(hear)
    sdk:Pay("{}", hear)
    test.Equal({answers[1].token, answers[2].status, #answers}, {"from-settings", "1", 2})
    test.Equal(test.Logged("offline_sdk is on"), 1)
    test.Equal(test.NewCalls(""), {})
end)
