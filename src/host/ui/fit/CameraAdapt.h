#pragma once

#include "host/ui/fit/AspectFitter.h"

namespace gamehost {

class Camera;

/// Narrows a camera's viewport to the middle of a squat screen.
class CameraAdapt final : public AspectFitter {
public:
    /// By default that of its own object.
    Handle<Camera> camera;

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    void OnStart() override;

    void Fit();
};

}  // namespace gamehost
