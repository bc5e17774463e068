-- Reboots as often as its argument says, by turns in both ways, and prints what each boot sees.
local Game, Application = Client.Game, Engine.Application
local boot = tonumber(Game.GetConfig "boots" or 0) + 1
Game.SetConfig("boots", tostring(boot))

assert(LeftOver == nil and not EventManager.IsListeningEvent(nil, "EVT_APP_QUIT"))
LeftOver = true

BUG_REPORT_MGR = {on_lua_quit = function() print("closing " .. boot) end}
EventManager.RegisterLuaEvent("EVT_APP_QUIT", function(_, _, text) print("quit " .. boot .. text) end, nil)

function Main()
    print("main " .. boot)
    assert(Engine.Object.FindComponents(Game).Length == 1 and Client.LoadSceneCanvas.Instance.my_cookie == 0)
    local function leave()
        UpdateBeat:Remove(leave)
        if boot > tonumber(Application.Arguments[0]) then return Application.Quit() end
        -- Asking twice is asking once.
        for _ = 1, 2 do
            if boot % 2 == 1 then Game.ResetGame() else UpdateManager.Instance:BootGame() end
        end
    end
    UpdateBeat:Add(leave)
end
