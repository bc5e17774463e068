local test, stage = require "Scenario", require "Stage"
local UI, Add, Box = Engine.UI, stage.Add, stage.Box

local function openBag()
    local bag = PResourceManager.LoadObject("Assets/Bag.prefab", stage.New().Transform)
    test.Frames(1)
    return bag
end

test("registries give objects by name, and the first of two with one name stays", function()
    local bag = openBag()
    local plain, byPath = bag:GetComponent(SceneObjectContainer), bag:GetComponent(SceneObjectContainerByPath)
    test.Equal({plain:FindSceneObject("slot").Name, test.Logged('"slot" more than once')}, {"Slot", 1})
    test.Equal({plain:GetNames().Length, plain:GetNames()[1], plain:FindObject("other")}, {2, "picture"})
    test.Equal({plain:FindObject("picture").Name, plain:FindSceneObject("picture")}, {"Icon"})
    test.Equal(test.Logged("Object(picture) is not SceneObject, but Image"), 1)

    test.Equal({byPath:FindSceneObject("icon").Name, byPath:FindObject("lost")}, {"Icon"})
    local note = byPath:FindObject("note")
    local entries = byPath.allObjects
    test.Equal({entries[0].m_object.Name, entries[1].m_object, entries[2].m_object}, {"Icon", note, nil})
    PResourceManager.CheckRefInterval = 0
    test.Frames(5)
    test.Equal(note.Text, "hello\n")
    Engine.Object.DestroyNow(byPath)
    test.WaitUntil(function() return not Engine.Object.IsAlive(note) end, "the asset is let go")
end)

test("an icon reports clicks and drops, and its copy goes even when a listener raises", function()
    test.allowUncaught = true
    openBag()
    local heard = {}
    local function listen(_, event, name, hits)
        heard[#heard + 1] = {event, name, hits}
        if hits and hits:find("drop") then error("in the listener") end
    end
    EventManager.RegisterLuaEvent("EVT_DRAG_ICON_END", listen, heard)
    EventManager.RegisterLuaEvent("EVT_POINTER_CLICK", listen, heard)
    stage.Tap(50, 50)
    stage.Drag(50, 50, 350, 50)
    local copy = Client.Game.MainCanvas.Transform:Find("Icon(Clone)")
    test.Near(copy.Position, Engine.Vector3.New(350, 50, 0))
    stage.Release()
    test.Equal(heard, {
        {"EVT_DRAG_ICON_END", "Slot", '{"Icon":"1"}'},
        {"EVT_POINTER_CLICK", "Slot"},
        {"EVT_DRAG_ICON_END", "Slot", [[{"say \"drop\"":"1"}]]},
    })
    test.Equal({Engine.Object.IsAlive(copy), test.Logged("in the listener")}, {false, 1})
end)

test("ButtonEx tells of presses while it takes input", function()
    local button, heard = Add(Box(stage.New(), "red", 0, 0, 100, 100), ButtonEx), {}
    button.onUp = ButtonEx.ButtonPointerUpEvent.New()
    button.onDown:AddListener(function(pointer) heard[#heard + 1] = pointer.Position.x end)
    button.onUp:AddListener(function() heard[#heard + 1] = "up" end)
    stage.Tap(30, 30)
    button.Interactable = false
    stage.Tap(30, 30)
    test.Equal(heard, {30, "up"})
end)

test("cue records are edited in place, and a copy of the button has its own", function()
    local sounds = Add(Box(stage.New(), "red", 0, 0, 100, 100), ButtonSFX)
    for _, name in ipairs {"a", "b", "c", "d"} do sounds:AddCueEffect().cueName = name end
    sounds:RemoveCueEffect(0)
    sounds:MoveForwardCueEffect(2)
    sounds:MoveBackwardCueEffect(0)
    test.Raises("has no cue -1", sounds.MoveForwardCueEffect, sounds, 0)
    test.Raises("has no cue 3", sounds.MoveBackwardCueEffect, sounds, 2)
    Engine.Object.Instantiate(sounds).cueEffects[0].cueName = "other"
    local cues = sounds.cueEffects
    test.Equal(cues[0].cueName .. cues[1].cueName .. cues[2].cueName, "dbc")
end)

test("SliderEx waits, glides, and lands on a target that a step just misses", function()
    local canvas = stage.New()
    local slider, preview = Add(Box(canvas, "blue", 0, 0, 100, 10), UI.Slider), Box(canvas, "red", 0, 0, 0, 0)
    local effect = Engine.SceneObject.New("effect", canvas.Transform)
    effect:SetActive(false)
    local glider = Add(slider, SliderEx, {value = 0.1995, previewFill = preview, fullEffect = effect})
    test.Frames(1)
    glider.value = 1
    test.Frames(5)
    test.Near(slider.Value, 0.1995, 1e-6)
    test.Equal(preview.RectTransform.AnchorMax.x, 1)
    test.Frames(20)
    test.Near(slider.Value, 0.6, 0.03)
    test.Equal(effect.ActiveSelf, false)
    test.Frames(25)
    test.Equal({slider.Value, effect.ActiveSelf}, {1, true})
end)

test("DropdownEx adds options, and the keyboard's selection is read", function()
    local dropdown = Add(Box(stage.New(), "white", 0, 0, 100, 30), UI.Dropdown)
    local extension = Add(dropdown, DropdownEx)
    extension:AddOption("one", nil)
    extension:AddOption(nil, nil)
    test.Equal({dropdown.Options.Length, dropdown.Options[0].Text}, {2, "one"})

    local selection = Engine.TouchScreenKeyboardNew.GetSelection()
    test.Equal({selection.Start, selection.Length, Engine.OnScreenKeyboard.IsVisible}, {0, 0, true})
end)
