local test = require "Scenario"
local SceneObject, Vector3, State, Time = Engine.SceneObject, Engine.Vector3, FabaoBase.State, Engine.Time

-- A sword that has started, and so gone idle.
local function sword(name, parent)
    local object = SceneObject.New(name or "Sword", parent and parent.Transform)
    local fabao = object:AddComponent(FabaoSword)
    test.Frames(1)
    return fabao
end

local function place(name, x, y)
    local object = SceneObject.New(name)
    object.Transform.Position = Vector3.New(x, y, 0)
    return object.Transform
end

test("states change only when they differ, and a drift always restarts its timer", function()
    local fabao = sword()
    fabao.ejectTarget = place("Out", 0, 5)
    test.Frames(2)
    local before = fabao.LastStateChangeTime
    test.Frames(2)
    fabao:SetState(State.IDLE)
    test.Equal({fabao.FabaoState, fabao.LastStateChangeTime}, {State.IDLE, before})
    fabao:AlertIdle()
    local drifting = fabao.LastStateChangeTime
    test.Frames(2)
    fabao:AlertIdle()
    test.Equal(fabao.LastStateChangeTime > drifting, true)
    fabao.ejectTarget = nil
    fabao:Eject()
    test.Equal({fabao.FabaoState, test.Logged("Eject目标不存在，请检查")}, {State.EJECT, 1})
    Engine.Object.DestroyNow(fabao)
end)

test("aiming damps the speed and closes in, and a strike goes one unit past its target", function()
    local fabao = sword()
    fabao.world = place("World", 0, 0)
    fabao.target = place("Enemy", 0, 4)
    fabao.curSpeed = 10
    fabao:Aim()
    test.Near(fabao.curSpeed, 3, 1e-4)
    fabao:Attack()
    test.Near(fabao.attackTargetPos, Vector3.New(0, 5, 0))
    test.Near(fabao.curSpeed, 50, 1e-3)
    test.Frames(6)
    test.Equal(fabao.FabaoState, State.AIM)

    for _, case in ipairs {{distance = 10, speed = 11.25}, {distance = 1, speed = 0.03}} do
        fabao.target.Position = fabao.Transform.Position + Vector3.New(0, case.distance, 0)
        fabao.aimRandomSpeed, fabao.aimRotatFactor = 0, 0
        fabao:Attack()
        fabao:Aim()
        fabao.randomSpeed = Vector3.New(0, 0, 0)
        for _ = 1, 80 do
            test.Frames(1)
            fabao.target.Position = fabao.Transform.Position + Vector3.New(0, case.distance, 0)
        end
        test.Near(fabao.curSpeed, case.speed, math.max(case.speed / 100, 0.002), case.distance)
    end
end)

test("a missing target is told once, and the sword holds still until it has one", function()
    local cases = {
        {command = "Eject", field = "ejectTarget", state = State.ALERT_IDLE, told = "Eject目标不存在，请检查"},
        {command = "AlertIdle", field = "ejectTarget", state = State.ALERT_IDLE, told = "has no ejectTarget"},
        {command = "Aim", field = "target", state = State.AIM, told = "has no target"},
        {command = "Attack", field = "target", state = State.AIM, told = "has no target"},
    }
    for _, case in ipairs(cases) do
        local fabao = sword(case.command)
        fabao.world, fabao.ejectDuration, fabao.alertIdleDuration = place("World", 0, 0), 0.1, 0.2
        fabao.curSpeed, fabao.alertRandSpeed = 1, Vector3.New(1, 0, 0)
        local entries, told = test.Logged(""), test.Logged(case.told)
        fabao[case.command](fabao)
        test.Frames(20)
        local still = fabao.Transform.Position
        test.Frames(20)
        test.Equal({fabao.FabaoState, test.Logged(case.told) - told, test.Logged("") - entries}, {case.state, 1, 1},
            case.command)
        test.Near(fabao.Transform.Position, still, 1e-5, case.command)
        -- Given one, it carries on.
        fabao[case.field] = place("Found", 0, 9)
        test.Frames(20)
        test.Equal((fabao.Transform.Position - still).Magnitude > 0.01, true, case.command)
        Engine.Object.DestroyNow(fabao.SceneObject)
    end
end)

test("a holder passes its commands and its target on, and stands for its first treasure", function()
    local holder = SceneObject.New("Holder"):AddComponent(FabaoHolder)
    test.Equal({holder.FirstFabao, holder.FabaoState}, {nil, State.IDLE})
    local first, second, late = sword("a"), sword("b"), sword("c")
    holder:AddFabao(first)
    holder:AddFabao(second)
    holder.Target = place("Enemy", 0, 3)
    holder:AddFabao(late)
    test.Equal({first.target, late.target}, {holder.Target, nil})
    Engine.Object.DestroyNow(second.SceneObject)
    first.world = place("World", 0, 0)
    holder:Aim()
    test.Equal({holder.FabaoState, late.FabaoState}, {State.AIM, State.AIM})
    holder:RemoteFabao(first)
    test.Equal(holder.fabaos.Length, 2)

    -- A removed treasure stands for the holder no more; once none is left, none does.
    local pair = SceneObject.New("Pair"):AddComponent(FabaoHolder)
    local a, b = sword("d"), sword("e")
    pair:AddFabao(a)
    pair:AddFabao(b)
    b:SetState(State.BACK)
    test.Equal({pair.FirstFabao, pair.FabaoState}, {a, State.IDLE})
    pair:RemoteFabao(a)
    test.Equal({pair.FirstFabao, pair.FabaoState}, {b, State.BACK})
    pair:RemoteFabao(b)
    test.Equal({pair.FirstFabao, pair.FabaoState, pair.fabaos.Length}, {nil, State.IDLE, 0})
end)

test("a drifting sword stays near its fly-out point for two minutes", function()
    local out = place("Out", 0, 2)
    local fabao = sword("Drifter", SceneObject.New("Slot"))
    fabao.ejectTarget, fabao.ejectDuration = out, 0.2
    test.Frames(1)
    fabao:Eject()
    local farthest = 0
    for _ = 1, 6000 do
        test.Frames(1)
        farthest = math.max(farthest, (fabao.Transform.Position - out.Position).Magnitude)
    end
    test.Equal({fabao.FabaoState, farthest < 3}, {State.ALERT_IDLE, true})
    test.Equal(fabao.curSpeed <= 5, true)
end)

test("the tester cycles a holder through whole attacks", function()
    local owner = PResourceManager.LoadObject("Assets/Fx/Tester.prefab")
    local holder = owner.Transform:Find("Tester"):GetComponent(FabaoHolder)
    local seen = {}
    local landed
    for _ = 1, 400 do
        test.Frames(1)
        if seen[#seen] ~= holder.FabaoState then seen[#seen + 1] = holder.FabaoState end
        if holder.FabaoState == State.BACK then landed = holder.FirstFabao.Transform.Parent.Name end
    end
    test.Equal({unpack(seen, 1, 10)}, {State.IDLE, State.EJECT, State.ALERT_IDLE, State.AIM, State.ATTACK,
        State.AIM, State.ATTACK, State.AIM, State.BACK, State.EJECT})
    test.Equal(landed, "Slot")
end)

test("a floating treasure bobs on top of its other moves, and rests while it is off", function()
    local object = SceneObject.New("Floating")
    local float = object:AddComponent(FloatFabao)
    float.moveDelta, float.duration = Vector3.New(0, 1, 0), 1
    test.Frames(26)
    object.Transform.LocalPosition = object.Transform.LocalPosition + Vector3.New(5, 0, 0)
    test.Frames(25)
    test.Near(object.Transform.LocalPosition, Vector3.New(5, 1, 0), 0.01)
    float.Enabled = false
    test.Frames(25)
    test.Near(object.Transform.LocalPosition, Vector3.New(5, 1, 0), 0.01)
end)

test("a Bézier path joins only the points that it has, with lines that it keeps", function()
    local curve = PResourceManager.LoadObject("Assets/Fx/Curve.prefab")
    local function lines()
        local count, first = 0, nil
        for i = 0, curve.Transform.ChildCount - 1 do
            local child = curve.Transform:GetChild(i)
            if child.Name:sub(1, 6) == "canvas" and child.SceneObject.ActiveSelf then
                count, first = count + 1, first or child:GetComponent(Engine.LineRenderer)
            end
        end
        return count, first
    end
    test.Frames(2)
    local count, first = lines()
    test.Equal({count, curve.Transform.ChildCount}, {66, 75})
    test.Near(first.Positions[0], Vector3.New(0, 0, 0))
    test.Equal({first.StartWidth, first.SharedMaterial.Color}, {0.25, Engine.Color.New(0, 0, 1, 1)})
    test.Frames(5)
    test.Equal(curve.Transform.ChildCount, 75)
    -- Seven points make two curves of 50 samples and the first point again: the lines join the first 100.
    for i = 7, 8 do Engine.Object.DestroyNow(curve.Transform:Find("P" .. i).SceneObject) end
    test.Frames(1)
    test.Equal({lines()}, {99, first})
    Engine.Object.DestroyNow(curve.Transform:Find("P6").SceneObject)
    test.Frames(1)
    test.Equal({lines()}, {50, first})
end)
