#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Rendering.h"

namespace gamehost::test {
namespace {

/// Records its camera's buffer afresh before each cull: a clear of the colour of its count of culls.
class Recorder final : public Behaviour {
public:
    std::shared_ptr<CommandBuffer> buffer = std::make_shared<CommandBuffer>();
    int culls = 0;

    void OnPreCull() override {
        ++culls;
        buffer->Clear();
        buffer->ClearRenderTarget(true, true, culls == 1 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1});
    }
};

TEST(CommandBuffer, TheBehavioursOfACameraRecordItsBuffersBeforeEachCull) {
    const auto object = SceneObject::New("Camera");
    const auto camera = object->AddComponent<Camera>();
    camera->SetEnabled(false);
    camera->TargetTexture = Asset::New<RenderTexture>(4, 4);
    const auto recorder = object->AddComponent<Recorder>();
    camera->AddCommandBuffer(CameraEvent::BeforeImageEffects, recorder->buffer);

    const auto colour = [&] {
        camera->Render();
        return camera->TargetTexture->ReadAsItIs({1, 1, 1, 1}).At(0, 0);
    };
    EXPECT_EQ(colour(), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(colour(), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(recorder->culls, 2);

    // A disabled behaviour hears nothing, and its buffer runs as it was last recorded.
    recorder->SetEnabled(false);
    camera->TargetTexture->Release();
    EXPECT_EQ(colour(), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(recorder->culls, 2);
    EXPECT_EQ(RenderTexture::TakenCount(), 0);
}

}  // namespace
}  // namespace gamehost::test
