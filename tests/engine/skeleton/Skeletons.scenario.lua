local test = require "Scenario"
local stage = require "Stage"
local Kit = SkeletonKit

local function load() return PResourceManager.LoadObject("Assets/arm.skeleton") end

test("a skeleton on a canvas turns its bar over an animation, and says so", function()
    local canvas = stage.New()
    local graphic = stage.Add(stage.Rect(canvas, "Arm", 300, 300, 10, 10), Kit.Engine.SkeletonGraphic)
    graphic.Skeleton = load()
    local state, heard = graphic.AnimationState, {}
    state.EventFired = state.EventFired + function(entry, event)
        heard[#heard + 1] = entry.Animation .. ":" .. event.Name
    end
    state.Completed = state.Completed + function(entry) heard[#heard + 1] = "completed " .. entry.Animation end

    -- The bar lies to the right of the pivot, at (305, 305) on the screen.
    test.Frames(2)
    test.Pixels {{380, 305, "#FF0000"}, {305, 380, "#000000"}}
    state:Play(0, "raise", false)
    test.WaitUntil(function() return state:GetCurrent(0).Time >= 1 end)
    test.Frames(2)
    test.Pixels {{380, 305, "#000000"}, {305, 380, "#FF0000"}}
    test.Equal(heard, {"raise:half", "completed raise"})
end)

test("a renderer and a utility follow the same bones in the scene", function()
    local object = Engine.SceneObject.New("Arm")
    local renderer = object:AddComponent(Kit.Engine.SkeletonRenderer)
    local utility = object:AddComponent(Kit.Engine.SkeletonUtility)
    renderer.Skeleton = load()
    object.Transform.Position = Engine.Vector3.New(5, 0, 0)
    test.Equal(utility:GetBoneWorldPosition("arm"), Engine.Vector3.New(5, 0, 0))
    test.Raises("has no animation \"dance\"", function() renderer.AnimationState:Play(0, "dance", true) end)
    for _, ask in ipairs {utility.GetBoneWorldPosition, function(self, bone) self:Follow(bone, object) end} do
        test.Raises("has no bone \"hand\"", function() ask(utility, "hand") end)
    end
    Engine.Object.Destroy(object)
end)

test("an armature view plays the same file a number of times, and holds its last pose", function()
    local canvas = stage.New()
    local view = stage.Add(stage.Rect(canvas, "Arm", 300, 300, 10, 10), ArmatureView)
    view.Skeleton = ArmatureLoader.Load("Assets/arm.skeleton", view.SceneObject)
    test.Equal({view.Armature.BoneNames:ToTable(), view.Armature.AnimationNames:ToTable()}, {{"arm"}, {"raise"}})
    local heard = {}
    for _, type in ipairs {"start", "loopComplete", "complete", "frameEvent"} do
        view:AddEventListener(type, ArmatureKit.ListenerDelegate_ArmatureKit_EventObject(function(kind, event)
            heard[#heard + 1] = kind .. (event.Name ~= "" and " " .. event.Name or "")
        end))
    end
    local player = view.Player
    player:Play("raise", 2)
    test.WaitUntil(function() return not player.IsPlaying end)
    test.Equal(heard, {"start", "frameEvent half", "loopComplete", "frameEvent half", "complete"})
    test.Frames(3)
    test.Pixels {{380, 305, "#000000"}, {305, 380, "#FF0000"}}
end)

test("a listener may give a face another skeleton, or none, in the middle of its step", function()
    local canvas = stage.New()
    local graphic = stage.Add(stage.Rect(canvas, "Arm", 300, 300, 10, 10), Kit.Engine.SkeletonGraphic)
    graphic.Skeleton = load()
    local state = graphic.AnimationState
    state.EventFired = state.EventFired + function()
        graphic.Skeleton = PResourceManager.LoadObject("Assets/still.skeleton")
    end
    state:Play(0, "raise", false)
    test.WaitUntil(function() return graphic.AnimationState ~= state end)
    test.Frames(2)
    test.Pixels {{380, 305, "#000000"}, {305, 380, "#000000"}}

    local view = stage.Add(stage.Rect(canvas, "Armature", 300, 300, 10, 10), ArmatureView)
    view.Skeleton = ArmatureLoader.Load("Assets/arm.skeleton", view.SceneObject)
    view:AddEventListener("loopComplete", ArmatureKit.ListenerDelegate_ArmatureKit_EventObject(function()
        view.Skeleton = nil
    end))
    view.Player:Play("raise", 3)
    test.WaitUntil(function() return view.Armature == nil end)
    test.Frames(2)
    test.Equal(view.Player.IsPlaying, false)
end)

test("a copy of a skeleton poses as the original does", function()
    local canvas = stage.New()
    local graphic = stage.Add(stage.Rect(canvas, "Arm", 300, 300, 10, 10), Kit.Engine.SkeletonGraphic)
    graphic.Skeleton = Engine.Object.Instantiate(load())
    local state = graphic.AnimationState
    state:Play(0, "raise", false)
    test.WaitUntil(function() return state:GetCurrent(0).Time >= 1 end)
    test.Frames(2)
    test.Pixels {{380, 305, "#000000"}, {305, 380, "#FF0000"}}
end)

-- Last, since it destroys the file that the cases before it share.
test("a skeleton destroyed while it shows is drawn no more, and its bones are at their objects", function()
    local canvas = stage.New()
    local rect = stage.Rect(canvas, "Arm", 300, 300, 10, 10)
    local graphic = stage.Add(rect, Kit.Engine.SkeletonGraphic)
    local utility = stage.Add(rect, Kit.Engine.SkeletonUtility)
    graphic.Skeleton = load()
    graphic.AnimationState:Play(0, "raise", true)
    test.Frames(2)
    local logged = test.Logged("")
    Engine.Object.DestroyNow(graphic.Skeleton)
    graphic.Color = Engine.Color.New(1, 1, 1, 0.5)
    test.Equal(utility:GetBoneWorldPosition("arm"), rect.Position)
    test.Frames(3)
    test.Equal({test.Logged(""), graphic.AnimationState}, {logged, nil})
    test.Pixels {{380, 305, "#000000"}, {305, 380, "#000000"}}
end)
