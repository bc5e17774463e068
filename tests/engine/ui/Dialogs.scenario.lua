local test = require "Scenario"
local UI = Engine.UI

local function part(component, path) return component.Transform:Find(path) end

test("a message box takes every touch, the youngest first, and answers once", function()
    local answers = {}
    local function note(result) answers[#answers + 1] = tostring(result) end
    local lower = ClientAPI.ShowMessageBox("Leave?", "Question", note, MessageBoxButtons.YesNo)
    local upper = ClientAPI.ShowMessageBox(("Very long.\n"):rep(200), "", note, MessageBoxButtons.Ok)
    test.Equal(part(lower, "Dialog/Buttons/Ok").SceneObject.ActiveSelf, false)
    test.Equal(UIManager.Instance:IsPointerOverUIObject(Engine.Vector2.New(5, 5)), true)

    test.Click(part(upper, "Dialog/Buttons/Ok"))
    test.Click(part(lower, "Dialog/Buttons/No"))
    test.Equal(answers, {"Ok", "No"})
    test.Equal(UIManager.Instance:IsPointerOverUIObject(Engine.Vector2.New(5, 5)), false)

    local box = ClientAPI.ShowMessageBox("Twice", "", note, MessageBoxButtons.OkCancel)
    box:Close(DialogResult.Cancel)
    box:Close(DialogResult.Ok)
    test.Equal(answers, {"Ok", "No", "Cancel"})

    local options = MessageBoxOptions.New()
    options.Message, options.Buttons = "Again?", MessageBoxButtons.RetryCancel
    local asked = MessageBox.Show(options, note)
    test.Equal({part(asked, "Dialog/Buttons/Retry").SceneObject.ActiveSelf, part(asked, "Dialog/Buttons/Ok").SceneObject.ActiveSelf}, {true, false})
    test.Click(part(asked, "Dialog/Buttons/Retry"))
    test.Equal(answers[4], "Retry")
end)

test("the log viewer keeps the latest entries and follows new ones", function()
    local viewer = Client.Launcher.Instance.reporter
    for i = 1, 300 do Engine.Debug.Log("line " .. i) end
    ClientAPI.ShowLogWindow(true)
    test.Frames(2)
    Engine.Debug.LogWarning "latest"
    Engine.Debug.LogError "failed"
    test.Frames(2)

    -- An error of the host says which line of the scripts caused it, as on standard error.
    local panel = viewer.Transform:GetChild(0)
    local rows = part(panel, "List/Rows"):GetComponentsInChildren(UI.Text)
    test.Equal({rows.Length, rows[0].Text, rows[198].Text, rows[199].Text},
        {200, "line 103", "latest", "failed\n  from Boot.lua:38"})
    test.Near(rows[199].Transform.Position.y, 40, 10)

    test.Click(part(panel, "Clear"))
    test.Equal(part(panel, "List/Rows"):GetComponentsInChildren(UI.Text).Length, 0)
    test.Click(part(panel, "Close"))
    test.Equal(viewer.IsShown, false)
end)
