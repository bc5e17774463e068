#pragma once

#include "host/ui/fit/AspectFitter.h"

namespace gamehost {

class Camera;
class Canvas;
class CanvasScaler;

/// Widens a canvas's reference resolution on a squat screen, so that its content keeps the size that it has within
/// a narrowed camera.
class CanvasAdapt final : public AspectFitter {
public:
    /// Without a canvas, both are those of its own object.
    Handle<Canvas> canvas;
    Handle<CanvasScaler> canvasScaler;
    /// Not read.
    Handle<Camera> camera;

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    void OnCreate() override;

    void Fit();

    float m_defaultWidth = 800;
};

}  // namespace gamehost
