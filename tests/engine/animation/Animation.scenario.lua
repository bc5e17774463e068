local test = require "Scenario"

-- Rise takes Bar from 0 to 10 in a second; Hold keeps it at 20 and widens it from 1 to 5 in two. The lamp has
-- Rise as its clip, which it plays once it started, a frame after it was made.
local function lamp()
    local object = PResourceManager.LoadObject("Assets/Anim/Lamp.prefab")
    test.Frames(1)
    return object, object.Transform:Find("Bar")
end

test("the component of clips by name and its states are declared when first used", function()
    for _, name in ipairs {"Animation", "AnimationState"} do
        test.Equal({rawget(Engine, name), type(package.preload["Engine." .. name])}, {nil, "function"}, name)
    end
    local animation = lamp():GetComponents(Engine.Behaviour)[0]
    test.Equal({rawget(Engine, "Animation") ~= nil, rawget(Engine, "AnimationState")}, {true, nil},
               "handed one of its objects")
    local hold = animation:GetState "Hold"
    test.Equal({hold.Name, hold.Length, hold.Clip.Name}, {"Hold", 2, "Hold"})
    test.Equal({require "Engine.Animation", require "Engine.AnimationState"}, {Engine.Animation, Engine.AnimationState})
end)

test("a clip played by name writes its numbers over the frames, and a clip played once stops at its end", function()
    local object, bar = lamp()
    local animation = object:GetComponent(Engine.Animation)
    test.Equal({animation:GetClipCount(), animation:IsPlaying(), animation:IsPlaying "Rise"}, {3, true, true},
               "its clip plays by itself")
    local rise = animation:GetState "Rise"
    test.Frames(10)
    test.Near(rise.Time, 0.22, 0.021)
    test.Near(bar.LocalPosition.y, 10 * rise.Time, 1e-4)
    test.Frames(50)
    test.Equal({animation:IsPlaying "Rise", rise.Enabled, rise.Time}, {false, false, 0})
    test.Near(bar.LocalPosition.y, 10, 1e-4, "the last values stay")

    test.Equal(animation:Play "Slow", true)
    local slow = animation:GetState "Slow"
    slow.Speed, slow.NormalizedTime = 0.5, 0.5
    test.Frames(10)
    test.Near(slow.Time, 0.6, 0.011)
    test.Near(bar.LocalPosition.y, 10 * slow.Time, 1e-4)
    test.Equal({animation:IsPlaying "Rise", animation:Play "Nowhere", test.Logged "has no clip Nowhere"},
               {false, false, 1})
end)

test("the wrap mode places a time past the end within the clip", function()
    local object, bar = lamp()
    local animation = object:GetComponent(Engine.Animation)
    animation:Play "Slow"
    local slow = animation:GetState "Slow"
    slow.Speed = 0
    for _, case in ipairs {{"PingPong", 7.5}, {"Loop", 2.5}, {"ClampForever", 10}, {"Once", 10}, {"Default", 10}} do
        slow.WrapMode, slow.Time = Engine.AnimationWrapMode[case[1]], 1.25
        animation:Sample()
        test.Near(bar.LocalPosition.y, case[2], 1e-4, case[1])
    end
    slow.WrapMode, animation.WrapMode = Engine.AnimationWrapMode.Default, Engine.AnimationWrapMode.Loop
    animation:Sample()
    test.Near(bar.LocalPosition.y, 2.5, 1e-4, "the component's mode stands for the state's default")
end)

test("a cross-fade hands the numbers from one clip to another, and a blend leaves the rest of a number", function()
    local object, bar = lamp()
    local animation = object:GetComponent(Engine.Animation)
    animation:Play "Slow"
    local slow, hold = animation:GetState "Slow", animation:GetState "Hold"
    slow.Speed, slow.Time = 0, 0.5
    animation:CrossFade("Hold", 0.4)
    test.Frames(10)
    test.Near(slow.Weight + hold.Weight, 1, 1e-4)
    test.Near(slow.Weight, 0.5, 0.06)
    test.Near(bar.LocalPosition.y, 5 * slow.Weight + 20 * hold.Weight, 1e-3)
    test.Frames(15)
    test.Equal({animation:IsPlaying "Slow", animation:IsPlaying "Hold", hold.Weight}, {false, true, 1})
    test.Near(bar.LocalPosition.y, 20, 1e-4)

    animation:Stop()
    test.Equal(animation:IsPlaying(), false)
    bar.LocalScale = Engine.Vector3.New(1, 1, 1)
    animation:Blend("Hold", 0.5, 0)
    hold.Speed, hold.Time = 0, 1
    animation:Sample()
    test.Near(bar.LocalScale.x, 0.5 * 3 + 0.5 * 1, 1e-4)
    test.Near(bar.LocalPosition.y, 20, 1e-4)
end)

test("clips added under a name of their own are played and removed by it", function()
    local object, bar = lamp()
    local animation = object:GetComponent(Engine.Animation)
    local rise = animation:GetState "Rise"
    animation:AddClip(rise.Clip, "Again")
    test.Equal({animation:GetClipCount(), animation:IsPlaying "Rise"}, {4, true}, "the others go on")
    animation:Play "Again"
    animation:GetState("Again").Time = 0.3
    animation:Sample()
    test.Near(bar.LocalPosition.y, 3, 1e-4)
    animation:RemoveClip "Again"
    test.Equal({animation:GetClipCount(), animation:GetState "Again"}, {3, nil})
    animation:RemoveClip "Rise"
    test.Equal({animation:GetClipCount(), animation.Clip, animation:Play()}, {2, nil, false}, "its own clip goes too")
    test.Raises("was given no clip to play as Empty", animation.AddClip, animation, nil, "Empty")
end)
