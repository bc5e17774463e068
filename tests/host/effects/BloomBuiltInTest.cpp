/*
 * Checks the bloom effect in two ways: the sizes it plans for its chain of ever smaller pictures,
 * which need no rendering, and the command buffer and material it holds while enabled. The
 * lifetime tests put it on a camera through BloomOnCamera, then switch it off and on and look at
 * both the camera and the bloom.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "host/effects/BloomBuiltIn.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

using Level = BloomBuiltIn::Level;

// The object is inactive while the bloom is added, so that enabling happens at the last SetActive,
// when the shader is already in place or deliberately absent.
Handle<BloomBuiltIn> BloomOnCamera(bool withShader = true) {
    const auto object = SceneObject::New("Camera");
    object->AddComponent<Camera>();
    object->SetActive(false);
    const auto bloom = object->AddComponent<BloomBuiltIn>();
    if (withShader) bloom->BloomShader.shader = Shader::Find("Effects/Bloom");
    object->SetActive(true);
    return bloom;
}

TEST(BloomBuiltIn, ThePyramidHalvesFromHalfThePictureAndNoLevelIsEmpty) {
    struct Case {
        const char* what;
        int width, height;
        float ratio, diffusion;
        bool doubleFilter;
        int iterations;
        float sampleScale;
        Level first, last;
    };
    // The figures fit log2 of the longer halved side, plus the diffusion, minus 10. For 1920x1080
    // that is 9.9069 + 7 - 10 = 6.9069: six iterations, and a sample scale of 0.5 + 0.9069.
    // Halving rounds down, so the heights run 540, 270, 135, 67, 33, 16.
    const Case cases[] = {
        {"the defaults", 1920, 1080, 0, 7, false, 6, 1.4069f, {960, 540, 960, 540}, {30, 16, 30, 16}},
        {"a phone", 720, 1280, 0, 7, false, 6, 0.8219f, {360, 640, 360, 640}, {11, 20, 11, 20}},
        {"a diffusion above 10 as 10", 1920, 1080, 0, 20, false, 9, 1.4069f, {960, 540, 960, 540}, {3, 2, 3, 2}},
        {"a small picture", 32, 32, 0, 7, false, 1, 0.5f, {16, 16, 16, 16}, {16, 16, 16, 16}},
        {"all of the width", 1920, 1080, -1, 7, false, 7, 1.4069f, {1920, 540, 1920, 540}, {30, 8, 30, 8}},
        {"a wide one to the end", 2400, 1080, -1, 10, false, 11, 0.7288f, {2400, 540, 2400, 540}, {2, 1, 2, 1}},
        {"a double filter", 1920, 1080, 0, 7, true, 6, 1.4069f, {480, 270, 960, 540}, {30, 16, 30, 16}},
        {"one pixel", 1, 1, 0, 7, false, 1, 0.5f, {1, 1, 1, 1}, {1, 1, 1, 1}},
    };
    const auto bloom = SceneObject::New("Bloom")->AddComponent<BloomBuiltIn>();
    for (const Case& c : cases) {
        bloom->anamorphicRatio = c.ratio;
        bloom->diffusion = c.diffusion;
        bloom->Doublefilter = c.doubleFilter;
        const auto pyramid = bloom->PyramidFor(c.width, c.height);
        EXPECT_EQ(pyramid.iterations, c.iterations) << c.what;
        EXPECT_NEAR(pyramid.sampleScale, c.sampleScale, 1e-3) << c.what;
        const auto same = [](const Level& a, const Level& b) {
            return std::tie(a.downWidth, a.downHeight, a.width, a.height) ==
                   std::tie(b.downWidth, b.downHeight, b.width, b.height);
        };
        EXPECT_TRUE(same(pyramid.levels.at(0), c.first)) << c.what;
        EXPECT_TRUE(same(pyramid.levels.at(static_cast<std::size_t>(c.iterations - 1)), c.last)) << c.what;
    }
}

TEST(BloomBuiltIn, AnEnabledBloomOwnsItsBufferOnTheCameraAndFreesItAtDisable) {
    const auto bloom = BloomOnCamera();
    const auto camera = bloom->GetComponent<Camera>();
    ASSERT_TRUE(bloom->cmd && bloom->BloomMaterial && bloom->mCamera == camera);
    EXPECT_EQ(bloom->cmd->Name, "Bloom");
    EXPECT_THAT(camera->CommandBuffers(CameraEvent::BeforeImageEffects), testing::ElementsAre(bloom->cmd));

    // These handles outlive the disabling: the material's must turn null because the material is
    // destroyed, and the buffer must have lost its commands.
    const auto buffer = bloom->cmd;
    const auto material = bloom->BloomMaterial;
    bloom->SetEnabled(false);
    EXPECT_EQ(camera->CommandBufferCount(), 0);
    EXPECT_TRUE(!bloom->cmd && !material && buffer->CommandCount() == 0);

    bloom->SetEnabled(true);
    EXPECT_TRUE(bloom->cmd && bloom->cmd != buffer && bloom->BloomMaterial);
    EXPECT_EQ(camera->CommandBufferCount(), 1);
}

TEST(BloomBuiltIn, ABloomWithoutAShaderStaysOutOfTheWayAndIsDisabledQuietly) {
    const auto bloom = BloomOnCamera(false);
    EXPECT_TRUE(!bloom->cmd && !bloom->BloomMaterial);
    EXPECT_EQ(bloom->GetComponent<Camera>()->CommandBufferCount(), 0);
    // Culling still calls in when there is no buffer, and must cope with that.
    bloom->OnPreCull();
    bloom->SetEnabled(false);
    bloom->Owner().Destroy();
    StepFrames();
    EXPECT_FALSE(bloom);
}

}  // namespace
}  // namespace gamehost::test
