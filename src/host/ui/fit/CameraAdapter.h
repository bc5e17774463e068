#pragma once

#include "engine/render/Camera.h"
#include "host/ui/fit/Backdrop.h"

namespace gamehost {

/// Keeps the width over height of some cameras within limits, and fills the rest of the screen with bars.
class CameraAdapter final : public Behaviour {
public:
    float minRatio = 0;
    float maxRatio = 1;
    /// By default the camera of its own object.
    std::vector<Handle<Camera>> cameras;
    Color backGroundColor{0, 0, 0, 1};
    /// Drawn over the whole screen, behind the cameras.
    Handle<Texture> backGroundTexture;
    /// Tiles the picture instead of stretching it.
    bool textureRepeat = false;

    // The cameras' share of the screen, and their area in pixels.
    float GetWidthRatio() const { return m_ratios.x; }
    float GetHeightRatio() const { return m_ratios.y; }
    Vector2 GetScreenViewSize() const;
    Vector2 GetScreenOrigin() const;

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    void OnStart() override;
    void OnDestroy() override { m_backdrop.Hide(); }

    void AdaptCamera();
    Routine Fit();
    void ApplyRects(Vector2 ratios) const;

    /// Of the screen, at the last fit.
    Vector2 m_lastSize{};
    Vector2 m_ratios{1};
    bool m_updateRect = false;
    Backdrop m_backdrop;
};

}  // namespace gamehost
