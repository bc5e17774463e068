-- The world, drawn behind the window by a camera of its own.
local lake = {}

function lake.Open()
    Engine.Camera.Main.Enabled = false
    lake.root = PResourceManager.LoadObject("Assets/Lake/Lake.prefab").Transform
    lake.boat = lake.root:Find("Boat")
    lake.lanterns = lake.root:Find("Lanterns"):GetComponent(Engine.ParticleSystem)
    local lightning = lake.root:Find("Lightning"):GetComponent(UVChainLightning)
    lightning:SetAttach(lake.root:Find("Sky lantern").SceneObject, lake.root:Find("Far sky lantern").SceneObject)
end

-- A lantern rises from the boat's lamp.
function lake.LightLantern()
    lake.lanterns.Transform.Position = lake.boat:TransformPoint(Engine.Vector3.New(1.1, 1.3, 0))
    lake.lanterns:Play()
end

-- The stick's direction, from -1 to 1 on each axis, while it is held; nil once it is let go.
function lake.Steer(direction)
    lake.steering = direction
end

return lake
