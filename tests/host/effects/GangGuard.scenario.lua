local test = require "Scenario"
local E = Engine

-- The guard's camera sees 4 units from top to bottom of a half-sized screen: the masked square lies left of the
-- middle and the square behind right of it. Each probe squeezes one picture into half the screen.
local kLeft, kRight, kMiddle = 100, 260, 640

test("the mask holds the masked layer alone, the background the default one, until the guard goes", function()
    Engine.Camera.Main.SceneObject:SetActive(false)
    local guard = PResourceManager.LoadObject("Assets/Fx/Guard.prefab")
    test.Frames(1)
    -- Pictures that nobody published read as white.
    test.Pixels {{kLeft, kMiddle, "#FFF"}, {360 + kRight, kMiddle, "#FFF"}}

    test.Click(guard.Transform:Find("Probes"))
    test.Pixels {{kLeft, kMiddle, "#FFF"}, {kRight, kMiddle, "#000"},
                 {360 + kLeft, kMiddle, "#000"}, {360 + kRight, kMiddle, "#F00"}}

    local camera = guard.Transform:Find("BgCamera"):GetComponent(E.Camera)
    test.Equal({camera.TargetTexture, camera.CullingMask == E.LayerMask.New(-1)}, {nil, true})

    local probes = guard.Transform:Find("Probes")
    probes.Parent = nil
    E.Object.Destroy(guard)
    test.Frames(1)
    test.Pixels {{kLeft, kMiddle, "#FFF"}, {360 + kRight, kMiddle, "#FFF"}}
    test.Equal(test.Logged("mask shader"), 0)
end)
