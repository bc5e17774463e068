local test = require "Scenario"
local links = {}

local function hear(link) links[#links + 1] = link end

test("the link waits while the callback is of a closed script state, and is then reported once", function()
    if not Client.Game.GetConfig("rebooted") then
        Client.Game.SetConfig("rebooted", "yes")
        DeepLinkManager.SetCallback(hear)
        Client.Game.ResetGame()
        test.WaitUntil(function() return false end, "the reboot")
    end
    test.LeaveAndReturn()
    DeepLinkManager.SetCallback(hear)
    test.LeaveAndReturn()
    test.Equal(links, {"game://invite?code=7"})
    test.Equal(DeepLinkManager.RecvAndroidDL(), "")
end)
