-- A camera's picture drawn, grabbed by a command buffer, cleared to blue and drawn back from the grab; then left to
-- stand.
function Main()
    Loading.SetActive(false)
    local texture = Engine.Texture.New(4, 4)
    texture:Fill(Engine.Color.New(0.9, 0.2, 0.1, 0.7))
    local sprite = Engine.SceneObject.New("Square"):AddComponent(Engine.SpriteRenderer)
    sprite.Sprite = Engine.Sprite.New(texture, nil, Engine.Vector2.New(0.5, 0.5), 1)

    local R = Engine.Rendering
    local grabbed = Engine.Shader.PropertyToID "_Grabbed"
    local grab = R.CommandBuffer.New()
    grab:GetTemporaryRT(grabbed, -1, -1, 0, Engine.FilterMode.Point)
    grab:Blit(R.BuiltinTarget.CameraTarget, grabbed)
    grab:SetRenderTarget(R.BuiltinTarget.CameraTarget)
    grab:ClearRenderTarget(true, true, Engine.Color.Blue)
    grab:Blit(grabbed, R.BuiltinTarget.CameraTarget)
    grab:ReleaseTemporaryRT(grabbed)
    Engine.Camera.Main:AddCommandBuffer(R.CameraEvent.BeforeImageEffects, grab)

    local frames = 0
    UpdateBeat:Add(function()
        frames = frames + 1
        if frames == 5 then print "drawn" end
    end)
end
