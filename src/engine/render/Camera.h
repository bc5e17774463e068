#pragma once

#include <array>

#include "base/Callback.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

class Shader;

enum class ClearMode { SolidColor, Depth, Nothing };

/// Looks along its transform's z. The enabled cameras draw every frame: first those with a target texture, then
/// those of the screen, each by rising `Depth`. Before it gathers what it sees, the behaviours of its object take
/// their pre-cull step; then it draws the opaque things, runs its buffers of `AfterSkybox`, draws the rest, and
/// runs those of `BeforeImageEffects`.
class Camera final : public Behaviour {
public:
    ClearMode Clear = ClearMode::SolidColor;
    Color BackgroundColor{0, 0, 0, 1};
    LayerMask CullingMask;
    bool Orthographic = false;
    /// Half the height of the view, in units.
    float OrthographicSize = 5;
    /// From the bottom of the view to its top, in degrees.
    float FieldOfView = 60;
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000;
    float Depth = 0;
    /// Its part of the target, from (0, 0) to (1, 1).
    Rect Viewport{0, 0, 1, 1};
    /// Empty for the screen.
    Handle<RenderTexture> TargetTexture;
    /// Draws into a floating-point picture of its own size, which its buffers see with values above 1 and which is
    /// copied into its target at the end.
    bool AllowHdr = false;

    /// Where effects join a drawing of this camera: before anything is gathered, and once the picture lies in the
    /// texture that they are given.
    Action<> BeforeDraw;
    Action<Handle<RenderTexture>> AfterDraw;

    /// Of the cameras whose object has the tag "MainCamera", the one that was enabled last.
    static Handle<Camera> Main();
    /// The enabled ones, in the order in which they draw.
    static std::vector<Handle<Camera>> All();
    /// The same into a list that the caller keeps, which then allocates nothing once it is large enough.
    static void AllInto(std::vector<Handle<Camera>>& cameras);

    /// The viewport in pixels, without what lies outside the target.
    PixelRect VisiblePixels() const;
    Rect PixelArea() const;
    int PixelWidth() const { return VisiblePixels().width; }
    int PixelHeight() const { return VisiblePixels().height; }
    float Aspect() const;
    /// The height in units that the view spans at a distance.
    float ViewHeightAt(float distance) const;

    /// The transform's scale has no part in it.
    Matrix4 WorldToCamera() const;
    Matrix4 Projection() const;

    // Screen points are in pixels and viewport points run from 0 to 1; their z is the distance ahead of the
    // camera.
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Vector3 ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    /// From the near plane on; z is ignored.
    Ray ViewportPointToRay(Vector3 point) const;
    Ray ScreenPointToRay(Vector3 point) const { return ViewportPointToRay(ScreenToViewportPoint(point)); }

    /// Draws now, enabled or not. A `replacement` takes the place of every material's shader.
    void Render(Shader* replacement = nullptr);

    /// Runs the buffer at that event of every drawing, in the order of adding; a buffer may be added at several.
    void AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer);
    void RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer);
    void RemoveCommandBuffers(CameraEvent event);
    void RemoveAllCommandBuffers();
    int CommandBufferCount() const;
    const std::vector<std::shared_ptr<CommandBuffer>>& CommandBuffers(CameraEvent event) const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vector2 TargetSize() const;
    Vector2 HalfViewAt(float distance) const;

    /// By `CameraEvent`.
    std::array<std::vector<std::shared_ptr<CommandBuffer>>, 2> m_buffers;
};

}  // namespace gamehost
