local test = require "Scenario"
local Tweens, Vector3, SceneObject = TweenKit.Tweens, Engine.Vector3, Engine.SceneObject

test("a script tweens a value through its getter and setter, with ease, delay, loops and callbacks", function()
    local value, told = 0, {}
    local tween = Tweens.Value(function() return value end, function(v) value = v end, 10, 0.5)
    tween.Ease, tween.Delay, tween.Loops, tween.LoopType = TweenKit.Ease.Linear, 0.2, 2, TweenKit.LoopType.Yoyo
    tween.OnStepCompletion = function() told[#told + 1] = "step" end
    tween.OnCompletion = function() told[#told + 1] = "done" end
    test.Frames(10)
    test.Equal(value, 0)
    test.Frames(25)
    test.Near(value, 10, 1e-3)
    test.Frames(26)
    test.Equal({value, told, tween:IsActive()}, {0, {"step", "step", "done"}, false})

    local eased = Tweens.Value(function() return 0 end, function(v) value = v end, 1, 1)
    eased.EaseFunction = TweenKit.EaseFunction(function(time, duration) return (time / duration) ^ 2 end)
    test.Frames(25)
    test.Near(value, 0.25, 0.01)
    local vector = Vector3.New(1, 2, 3)
    Tweens.Value(function() return vector end, function(v) vector = v end, Vector3.New(3, 2, 1), 0.1)
    test.Frames(6)
    test.Near(vector, Vector3.New(3, 2, 1))
end)

test("a sequence lays tweens and callbacks out in time, and a kill by target stops them", function()
    local object = SceneObject.New("moved")
    local heard = {}
    local sequence = Tweens.Sequence()
    sequence:Append(Tweens.LocalMove(object.Transform, Vector3.New(2, 0, 0), 0.4))
        :AppendCallback(function() heard[#heard + 1] = object.Transform.LocalPosition.x end)
        :AppendInterval(0.2)
        :Append(Tweens.Scale(object.Transform, Vector3.New(3, 3, 3), 0.4))
    test.Near(sequence:Duration(), 1.0)
    test.Frames(31)
    test.Near(object.Transform.LocalPosition, Vector3.New(2, 0, 0))
    test.Equal(#heard, 1)
    test.Near(heard[1], 2)

    local rising = Tweens.LocalMove(object.Transform, Vector3.New(0, 5, 0), 1)
    test.Frames(5)
    test.Equal({Tweens.IsTweening(object), Tweens.IsTweening(object.Transform)}, {true, true})
    test.Equal(Tweens.Kill(object), 1)
    test.Equal({rising:IsActive(), Tweens.IsTweening(object), Tweens.IsTweening(object.Transform)},
        {false, false, false})
end)

test("a path move goes through its points at an even speed, and stops when asked", function()
    local object = SceneObject.New("walker")
    PathTweenKit.Move(object, {Vector3.New(3, 0, 0), Vector3.New(3, 1, 0)}, 1, PathTweenKit.LoopType.BackAndForth)
    test.Frames(25)
    test.Near(object.Transform.Position, Vector3.New(2, 0, 0))
    test.Frames(50)
    test.Near(object.Transform.Position, Vector3.New(2, 0, 0))
    PathTweenKit.Stop(object)
    test.Frames(5)
    test.Near(object.Transform.Position, Vector3.New(2, 0, 0))
end)

test("tween components of a template move their object when it is made, and tell when they are done", function()
    local object = SceneObject.New("box")
    object:SetActive(false)
    local animation = object:AddComponent(TweenKit.TweenAnimation)
    animation.animationType, animation.endValueV3, animation.duration = TweenKit.TweenAnimationType.Scale,
        Vector3.New(2, 2, 2), 0.2
    animation.isFrom, animation.easeType = true, TweenKit.Ease.Linear
    local path = object:AddComponent(TweenKit.TweenPath)
    path.wps, path.duration, path.isRelative = {Vector3.New(0, 4, 0)}, 0.4, true
    object:SetActive(true)
    test.Frames(5)
    test.Near(object.Transform.LocalScale, Vector3.New(1.5, 1.5, 1.5))
    test.Near(object.Transform.Position, Vector3.New(0, 1, 0))
    test.Frames(20)
    test.Near(object.Transform.LocalScale, Vector3.New(1, 1, 1))
    test.Near(object.Transform.Position, Vector3.New(0, 4, 0))
    test.Equal({animation.Tween:IsActive(), path.Tween:IsActive()}, {false, false})
end)

test("a rect offset's sums stay within what a number of its sides holds", function()
    local offset = Engine.RectOffset.New(1, 2147483647, -2147483648, -1)
    test.Equal({offset.Horizontal, offset.Vertical}, {2147483647, -2147483648})
end)

test("a kill with completion from a tween's own update completes it once, however it is asked", function()
    local object = SceneObject.New("ended")
    local kills = {
        self = function(tween) tween:Kill(true) end,
        all = function() Tweens.KillAll(true) end,
        id = function() Tweens.KillById("ended", true) end,
        target = function() Tweens.Kill(object, true) end,
    }
    for name, kill in pairs(kills) do
        local updates, completions = 0, 0
        local tween = Tweens.LocalMove(object.Transform, Vector3.New(1, 0, 0), 1)
        tween.Id = "ended"
        tween.OnUpdate = function()
            updates = updates + 1
            kill(tween)
        end
        tween.OnCompletion = function() completions = completions + 1 end
        test.Frames(2)
        test.Equal({updates, completions, tween:IsActive()}, {2, 1, false}, name)
        test.Near(object.Transform.LocalPosition, Vector3.New(1, 0, 0), 1e-3, name)
        object.Transform.LocalPosition = Vector3.New(0, 0, 0)
    end

    -- Each asks for every other one, which is already on its way out.
    local completions = 0
    for _ = 1, 1000 do
        local tween = Tweens.Value(function() return 0 end, function() end, 1, 1)
        tween.OnUpdate = function() Tweens.KillAll(true) end
        tween.OnCompletion = function() completions = completions + 1 end
    end
    test.Frames(2)
    test.Equal({completions, Tweens.PlayingCount()}, {1000, 0})
end)
