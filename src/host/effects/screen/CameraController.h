#pragma once

#include "engine/render/Camera.h"

namespace gamehost {

/// The rectangle of the world that the camera on its object sees at a fixed distance ahead of it.
class CameraController final : public Behaviour {
public:
    Handle<Camera> camera;
    /// Viewport points; z is the distance.
    Vector3 bottomLeftVP{0, 0, 0.3f};
    Vector3 upperRightVP{1, 1, 0.3f};
    /// In the world.
    Vector3 bottomLeftW{};
    Vector3 upperRightW{};
    Rect screenRect{0, 0, 1, 1};

    /// x and y of the bottom left corner, width and height; the last one found when there is no camera.
    Rect ScreenBound();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
};

}  // namespace gamehost
