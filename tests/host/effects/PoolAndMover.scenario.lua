local test = require "Scenario"
local Object, SceneObject, Vector3 = Engine.Object, Engine.SceneObject, Engine.Vector3

test("a pool hands out the longest idle instance, and forgets destroyed ones", function()
    local pools = SceneObject.New("Pools"):AddComponent(PoolManager)
    test.Equal(pools:Request "coin", nil)
    test.Raises("no pool coin", pools.Recycle, pools, "coin", 0)
    pools:SetTemplate("coin", SceneObject.New "Coin")

    local first, second, third = pools:Request "coin", pools:Request "coin", pools:Request "coin"
    test.Equal({third.uniqueID, third.value.Path}, {2, "Pools/coin_pool/Coin(Clone)"})
    second.value.Transform.Parent = nil
    for _, number in ipairs {1, 0, 0, 2, 9} do pools:Recycle("coin", number) end
    test.Equal({second.value.ActiveSelf, second.value.Transform.Parent}, {false, second.m_parent})

    Object.DestroyNow(first.value)
    -- Putting away what is gone, or what never was, leaves it be.
    first:UnActive()
    ObjectInfo.New():UnActive()
    test.Equal({pools:Request "coin", pools:Request "coin", pools:Request("coin").uniqueID}, {second, third, 3})
    Object.DestroyNow(third.value)
    pools:RecycleAll()
    test.Equal({pools:Request "coin", second.value.ActiveSelf}, {second, true})
end)

test("a move follows the world's axes until its time is up, or it is stopped or replaced", function()
    local mover = MoveManager.Instance
    local turned, stopped, doomed = SceneObject.New(), SceneObject.New(), SceneObject.New()
    turned.Transform.EulerAngles = Vector3.New(0, 90, 0)
    for _, object in ipairs {turned, stopped, doomed} do mover:MoveTo(object, Vector3.New(0, 10, 0), 2) end
    mover:MoveTo(turned, Vector3.New(2, 0, 0), 4)
    mover:MoveTo(turned, Vector3.New(0, 0.005, 0), 4)
    Object.Destroy(doomed)
    test.Frames(10)
    mover:StopMove(stopped)
    test.Frames(40)
    test.Near(turned.Transform.Position, Vector3.New(2, 0, 0), 0.081)
    test.Near(stopped.Transform.Position, Vector3.New(0, 0.4, 0))
end)
