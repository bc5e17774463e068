-- The world, which the main camera draws behind the window.
local pools = require "pools"

local lake = {}

function lake.Open()
    Engine.Camera.Main.OrthographicSize = 6.4
    lake.root = PResourceManager.LoadObject("Assets/Lake/Lake.prefab").Transform
    lake.boat = lake.root:Find("Boat")
    -- Lanterns are copies of this one, and go back to their pool when they have flown.
    lake.lantern = PResourceManager.LoadObject("Assets/Lake/Lantern.prefab", lake.root)
    lake.lantern:SetActive(false)
end

function lake.LightLantern()
    local lantern = pools.Get("lanterns", lake.lantern, lake.root.SceneObject)
    lantern.Transform.Position = lake.boat:TransformPoint(Engine.Vector3.New(1.1, 1.3, 0))
end

-- The stick's direction, from -1 to 1 on each axis, while it is held; nil once it is let go.
function lake.Steer(direction)
    lake.steering = direction
end

return lake
