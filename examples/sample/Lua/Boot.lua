-- Lantern Lake. The host runs this file once the content is up to date, and then calls Main.
local echo = require "echo"
local lake = require "lake"
local languages = require "languages"
local window = require "window"

function Main()
    languages.Install()
    AudioManager.Instance:AddCueSheet("main", "Main.sheet", "Main.bank")
    YarvelSdk.Instance:Init("en")

    lake.Open()
    window.Open()
    -- The developers' console: back-quote, or the "console" button at the top left, opens it over the game.
    Engine.Object.Instantiate(Client.Game.Instance.ConsolePrefab)
    -- It shows a line typed after an apostrophe through this, as in 'Engine.Screen.Width.
    prettytostring = InspectKit.Inspector.Describe
    Loading.SetActive(false)

    -- The address of an echo server, as in: ./dev run -- HOST:PORT
    local server = Engine.Application.Arguments:ToTable()[1]
    if server then echo.Send(server, languages.Translate("湖上的问候"), window.ShowEcho) end

    if Engine.Application.IsHeadless then Engine.Routine.Start(require "autoplay") end
end
