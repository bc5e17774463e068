#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Rendering.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "host/ui/fit/CameraAdapt.h"
#include "host/ui/fit/CameraAdapter.h"
#include "host/ui/fit/CanvasAdapt.h"
#include "host/ui/fit/ObAdapt.h"
#include "host/ui/windows/PivotOrderUILayer.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

TEST(ScreenFit, FittersNarrowTheGameOnATablet) {
    Screen::SetSize(1080, 1920);
    const auto object = SceneObject::New("Fitted");
    const auto camera = object->AddComponent<Camera>();
    const auto scaler = object->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({800, 1000});
    object->AddComponent<CameraAdapt>();
    object->AddComponent<CanvasAdapt>();
    StepFrames();
    EXPECT_EQ(camera->Viewport, (Rect{0, 0, 1, 1}));
    EXPECT_EQ(scaler->ReferenceResolution(), Vector2(800, 600));
    EXPECT_FALSE(SceneObject::New("Side bar")->AddComponent<ObAdapt>()->Owner().IsActiveSelf());

    const LogCapture log;
    Screen::SetSize(1536, 2048);
    StepFrames(2);
    EXPECT_EQ(camera->Viewport, (Rect{0.125f, 0, 0.75f, 1}));
    EXPECT_NEAR(scaler->ReferenceResolution().x, 1066.67, 0.01);
    EXPECT_THAT(log.lines,
                testing::ElementsAre("CameraAdapt widthRate 1 -> 0.75 ", "CanvasAdapt widthRate 1 -> 0.75 "));
    EXPECT_TRUE(SceneObject::New("Side bar")->AddComponent<ObAdapt>()->Owner().IsActiveSelf());
}

TEST(ScreenFit, BarsStayDrawnAndAStoppedFitDoesNotBlockTheNext) {
    constexpr Color32 kRed{255, 0, 0};
    constexpr Color32 kGreen{0, 255, 0};
    constexpr Color32 kBlue{0, 0, 255};
    Screen::SetSize(192, 108);
    const auto object = SceneObject::New("Camera");
    const auto camera = object->AddComponent<Camera>();
    camera->BackgroundColor = kGreen.ToColor();
    const auto adapter = object->AddComponent<CameraAdapter>();
    adapter->backGroundColor = kRed.ToColor();
    StepFrames(3);
    EXPECT_EQ(camera->Viewport, (Rect{0.21875f, 0, 0.5625f, 1}));
    EXPECT_EQ(adapter->GetScreenOrigin(), Vector2(42, 0));
    EXPECT_EQ(Rendering::ReadScreen().At(41, 50), kRed);
    EXPECT_EQ(Rendering::ReadScreen().At(42, 50), kGreen);

    Bitmap tile(20, 20, kBlue);
    tile.At(0, 0).a = 0;
    adapter->backGroundTexture = Asset::New<Texture>(tile);
    adapter->textureRepeat = true;
    Screen::SetSize(200, 100);
    adapter->OnFrame();
    object->SetActive(false);
    object->SetActive(true);
    StepFrames(2);
    EXPECT_EQ(camera->Viewport, (Rect{0.25f, 0, 0.5f, 1}));
    EXPECT_EQ(Rendering::ReadScreen().At(25, 25), kBlue);
    EXPECT_EQ(Rendering::ReadScreen().At(20, 20), kRed);
    MainLoop::Shutdown();
}

TEST(PivotOrderUILayer, OrdersParticleRenderersByTheEndsOfTheirNames) {
    const auto root = SceneObject::New("Effect+5");
    root->AddComponent<SortingGroup>()->SortingOrder = 10;
    const auto withoutParticles = root->AddComponent<SpriteRenderer>();
    root->AddComponent<PivotOrderUILayer>()->baseOrderObj = root;

    const std::pair<std::string, int> cases[] = {{"a+", 0},   {"a+x", 0}, {"a", 0},
                                                 {"a+3", 13}, {"a-2", 8}, {"a-1+2", 12}};
    Handle<SceneObject> parent = root;
    for (const auto& [name, order] : cases) {
        parent = SceneObject::New(name, parent.Get());
        parent->AddComponent<ParticleSystem>();
        parent->AddComponent<SpriteRenderer>();
    }
    StepFrames(3);
    for (const auto& [name, order] : cases)
        EXPECT_EQ(SceneObject::Find(name)->GetComponent<Renderer>()->SortingOrder, order) << name;
    EXPECT_EQ(withoutParticles->SortingOrder, 0);
}

}  // namespace
}  // namespace gamehost::test
