#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"

namespace gamehost {

/// On a camera's object: gives the camera a buffer, "Grab screen", that copies what it has drawn so far into the
/// global texture "_ScreenColorTex" at `cameraEvent`, so that shaders drawn later can sample what lies behind
/// them. The buffer is made at the camera's first drawing after enable and removed at disable.
class GrabReplacement final : public Behaviour {
public:
    CameraEvent cameraEvent = CameraEvent::AfterSkybox;

    void Describe(Fields& fields) override;
    void OnPreCull() override;

protected:
    void OnEnable() override { RemoveBuffers(); }
    void OnDisable() override { RemoveBuffers(); }

private:
    void RemoveBuffers();

    /// Each camera that has been given a buffer, held weakly.
    std::vector<std::pair<Handle<Camera>, std::shared_ptr<CommandBuffer>>> m_Cameras;
};

}  // namespace gamehost
