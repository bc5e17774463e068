#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "host/ui/materials/GrabReplacement.h"
#include "host/ui/materials/ImageMatCtrler.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

using testing::ElementsAreArray;

/// Every property that the controller writes.
constexpr std::array kProperties = {"_Diffuse_ST",
                                    "_Uspeed",
                                    "_Vspeed",
                                    "_Color",
                                    "_Brightness",
                                    "_DiffuseMaskTex_ST",
                                    "_USpeed_diffusem",
                                    "_VSpeed_diffusem",
                                    "_SecondLayerTex_ST",
                                    "_Uspeed_second",
                                    "_Vspeed_second",
                                    "_SecondLayerColor",
                                    "_SecondLayerBrightness",
                                    "_SecondLayerMaskTex_ST",
                                    "_Uspeed_secondm",
                                    "_Vspeed_secondm",
                                    "_DissolveTex_ST",
                                    "_Dissolve",
                                    "_DissolveColor",
                                    "_DissolveSize",
                                    "_DissolveBrightness",
                                    "_DissolveMaskTex_ST",
                                    "_DistortTex_ST",
                                    "_USpeed_distort",
                                    "_VSpeed_distort",
                                    "_ForceX",
                                    "_ForceY",
                                    "_DistortMaskTex_ST"};

/// A controller on an image whose material has a shader of the right name and no defaults, so that what the
/// material holds is what was written.
Handle<ImageMatCtrler> Controller() {
    ShaderSource source = *ShaderSource::Parse("#pragma fragment\nvoid main() {}\n");
    source.name = "Test/Omnipotent";
    const auto object = SceneObject::New("Effect");
    object->AddComponent<Image>()->SetMaterial(Asset::New<Material>(Asset::New<Shader>(std::move(source))));
    return object->AddComponent<ImageMatCtrler>();
}

std::vector<std::string> Written(const ImageMatCtrler& controller) {
    const Material& material = *controller.GetComponent<Image>()->AssignedMaterial();
    std::vector<std::string> written;
    for (const char* name : kProperties)
        if (material.HasProperty(name)) written.emplace_back(name);
    return written;
}

TEST(ImageMatCtrler, WritesOnlyTheRowsWhoseFieldsChanged) {
    struct Case {
        const char* what;
        void (*change)(ImageMatCtrler&);
        std::vector<std::string> written;
    };
    const Case cases[] = {
        {"nothing", [](ImageMatCtrler&) {}, {}},
        {"a speed's y", [](ImageMatCtrler& c) { c.DiffuseUVSpeed.y = 2; }, {"_Uspeed", "_Vspeed"}},
        {"the strength", [](ImageMatCtrler& c) { c.DistortStrength = {1, 2}; }, {"_ForceX", "_ForceY"}},
        {"an offset", [](ImageMatCtrler& c) { c.SecondMaskOffset.x = 0.5f; }, {"_SecondLayerMaskTex_ST"}},
        {"two rows", [](ImageMatCtrler& c) { c.Dissolve = 0.5f, c.DiffuseColor.g = 0; }, {"_Color", "_Dissolve"}},
    };
    for (const Case& c : cases) {
        const auto controller = Controller();
        StepFrames(2);
        c.change(*controller);
        StepFrames(1);
        EXPECT_THAT(Written(*controller), ElementsAreArray(c.written)) << c.what;
    }
}

TEST(ImageMatCtrler, WritesTheValuesOnceAndThenLeavesTheMaterialAlone) {
    const auto controller = Controller();
    controller->DistortStrength = {1, 2};
    controller->DissolveTiling = {3, 4};
    controller->DissolveOffset = {5, 6};
    StepFrames(1);
    Material& material = *controller->GetComponent<Image>()->AssignedMaterial();
    EXPECT_EQ(material.GetFloat("_ForceX"), 1);
    EXPECT_EQ(material.GetFloat("_ForceY"), 2);
    EXPECT_EQ(material.GetVector("_DissolveTex_ST"), Vector4(3, 4, 5, 6));

    material.SetFloat("_ForceX", 9);
    StepFrames(1);
    EXPECT_EQ(material.GetFloat("_ForceX"), 9);
}

TEST(ImageMatCtrler, LeavesAnImageWithoutTheEffectMaterial) {
    const auto object = SceneObject::New("Plain");
    object->AddComponent<Image>()->SetMaterial(Material::Default("UI/Default"));
    const auto controller = object->AddComponent<ImageMatCtrler>();
    EXPECT_FALSE(controller);
    EXPECT_FALSE(object->GetComponent<ImageMatCtrler>());
}

/// A square of 10 units in that shader, at a depth.
Handle<SpriteRenderer> Square(std::string_view shader, Color color, float x, float z) {
    const auto texture = Asset::New<Texture>(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int column = 0; column < 10; ++column) texture->SetPixel(column, y, {1, 1, 1, 1});
    const auto renderer = SceneObject::New("Square")->AddComponent<SpriteRenderer>();
    renderer->Owner().GetTransform().SetPosition({x, 0, z});
    renderer->Sprite = Asset::New<Sprite>(texture, Rect{}, Vector2{0.5f, 0.5f}, 1);
    renderer->Color = color;
    renderer->SetSharedMaterial(Asset::New<Material>(Shader::Find(shader)));
    return renderer;
}

TEST(GrabReplacement, LetsShadersDrawnAfterTheOpaqueThingsSampleTheScreenBehindThem) {
    const auto object = SceneObject::New("Camera");
    object->GetTransform().SetPosition({0, 0, -10});
    const auto camera = object->AddComponent<Camera>();
    camera->SetEnabled(false);
    camera->Orthographic = true;
    camera->OrthographicSize = 10;
    camera->BackgroundColor = {0, 0, 1, 1};
    camera->TargetTexture = Asset::New<RenderTexture>(20, 20);
    Square("Unlit/Opaque", {1, 0, 0, 1}, -5, 1);
    Square("Effects/ScreenDistortion", {1, 1, 1, 1}, 5, 0)->SharedMaterial()->SetFloat("_Distortion", 0);
    Square("Effects/ScreenDistortion", {1, 1, 1, 1}, -5, 0)->SharedMaterial()->SetFloat("_Distortion", 0);
    const auto grab = object->AddComponent<GrabReplacement>();

    const auto pixel = [&](int x) {
        camera->Render();
        return camera->TargetTexture->ReadAsItIs({x, 10, 1, 1}).At(0, 0);
    };
    // The glass over the red square shows red, the one beside it the background.
    EXPECT_EQ(pixel(5), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(pixel(15), (Color32{0, 0, 255, 255}));
    ASSERT_EQ(camera->CommandBuffers(CameraEvent::AfterSkybox).size(), 1u);
    EXPECT_EQ(camera->CommandBuffers(CameraEvent::AfterSkybox)[0]->Name, "Grab screen");

    // Off, it takes its buffer away; on again, it gives one at the next drawing, and only one.
    grab->SetEnabled(false);
    EXPECT_EQ(camera->CommandBufferCount(), 0);
    grab->SetEnabled(true);
    pixel(5);
    EXPECT_EQ(pixel(5), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(camera->CommandBufferCount(), 1);
}

}  // namespace
}  // namespace gamehost::test
