local test = require "Scenario"

test("a script plays states, sets parameters and reads where the state machine stands", function()
    local meter = PResourceManager.LoadObject("Assets/Anim/Meter.prefab")
    local animator, bar = meter:GetComponent(Engine.Animator), meter.Transform:Find("Bar")
    test.Frames(2)
    test.Equal({animator:GetCurrentStateName(0), animator:GetInteger "level", animator:GetFloat "level"}, {"Still", 0, 0})
    test.Equal(animator:GetInteger "far", 2147483647, "a default beyond an integer")
    local clips = animator.Controller:GetClips()
    test.Equal({clips.Length, clips[0].Name, clips[0].Length, clips[0].Loop}, {1, "Grow", 1, true})
    test.Raises("the length of a clip must be above 0, not 0", function() clips[0].Length = 0 end)
    animator:SetInteger("level", 3)
    test.Frames(2)
    test.Equal(animator:GetCurrentStateName(0), "Grow")

    animator:Play("Grow", 0, 0.25)
    animator.Speed = 0.5
    test.Frames(25)
    test.Near(bar.LocalScale.x, 7.5, 0.01)
    local info = animator:GetCurrentAnimatorStateInfo(0)
    test.Equal({info.Name, info:IsName "Grow", info.Loop}, {"Grow", true, true})
    test.Near(info.NormalizedTime, 0.75)

    animator.Enabled = false
    test.Frames(10)
    test.Near(bar.LocalScale.x, 7.5, 0.01)
    animator:Play "Nowhere"
    test.Equal({animator:GetCurrentStateName(0), test.Logged "has no state Nowhere"}, {"Grow", 1})
end)
