#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "host/boot/Classes.h"
#include "host/tools/GPUPass.h"
#include "host/tools/Utilities.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

int Count(const LogCapture& log, std::string_view part) {
    return static_cast<int>(std::ranges::count_if(
        log.lines, [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

TEST(GPUPass, LeavesTheMaterialsPixelsInTheTarget) {
    const LogCapture log;
    GPUPass pass;
    pass.CreateMaterialFromShaderPath("No/Such");
    pass.Rendering(Asset::New<RenderTexture>(8, 8));
    EXPECT_EQ(Count(log, "GPUPass Rendering Failed! material is null"), 1);
    pass.CreateMaterialFromShaderPath("Copy");
    ASSERT_TRUE(pass.bindMat);
    pass.bindMat->SetMainTexture(Asset::New<Texture>(Bitmap(2, 2, Color32{255, 0, 0, 255})));
    pass.Rendering(nullptr);
    EXPECT_EQ(Count(log, "render target is null"), 1);

    const auto whole = Asset::New<RenderTexture>(8, 8);
    bool finished = false;
    pass.RenderingOnce(whole, [&](const Handle<RenderTexture>& target) { finished = target == whole; });
    EXPECT_TRUE(finished);
    EXPECT_EQ(whole->ReadPixels({0, 0, 8, 8}).At(1, 1), (Color32{255, 0, 0, 255}));

    // The unit square covers the upper right quarter of the target's -1 to 1.
    const auto quarter = Asset::New<RenderTexture>(8, 8);
    pass.DrawingMesh = GPUPass::CreateScreenAlignedQuadMesh();
    pass.Rendering(quarter);
    const Bitmap pixels = quarter->ReadPixels({0, 0, 8, 8});
    EXPECT_EQ(pixels.At(6, 6).r, 255);
    EXPECT_EQ(pixels.At(1, 1).a, 0);
}

TEST(Utilities, KnowTheRegisteredClassesAndTheirSubclasses) {
    RegisterClasses();
    EXPECT_EQ(Utilities::GetType("Camera"), &ClassOf<Camera>());
    EXPECT_EQ(Utilities::GetType("NoSuchClass"), nullptr);
    const auto& all = Utilities::GetAllAssemblyTypes();
    EXPECT_EQ(all.front(), &ClassOf<Transform>());
    const auto renderers = Utilities::GetAllTypesDerivedFrom<Renderer>();
    EXPECT_THAT(renderers, IsSupersetOf({&ClassOf<SpriteRenderer>(), &ClassOf<MeshRenderer>()}));
    EXPECT_THAT(renderers, Not(Contains(&ClassOf<Renderer>())));
    EXPECT_THAT(renderers, Not(Contains(&ClassOf<Camera>())));
    // In the order of the registry.
    EXPECT_LT(std::ranges::find(all, renderers.front()), std::ranges::find(all, renderers.back()));
}

TEST(Utilities, DrawAnArcIntoTheActiveTarget) {
    const auto target = Asset::New<RenderTexture>(64, 64);
    Utilities::DrawWireArc({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 180, 0.5f, {1, 0, 0, 1});
    RenderTexture::SetActive(target);
    Rendering::Clear(*target, {0, 0, 0, 1});
    // Half a circle about the middle, from the right, turning up to the left.
    Utilities::DrawWireArc({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 180, 0.5f, {1, 0, 0, 1});
    RenderTexture::SetActive(nullptr);
    const Bitmap pixels = target->ReadPixels({0, 0, 64, 64});
    EXPECT_EQ(pixels.At(48, 32).r, 255);
    EXPECT_EQ(pixels.At(32, 47).r, 255);
    EXPECT_EQ(pixels.At(16, 32).r, 255);
    EXPECT_EQ(pixels.At(32, 16).r, 0) << "the lower half is not drawn";
    EXPECT_EQ(pixels.At(32, 32).r, 0);
}

}  // namespace
}  // namespace gamehost::test
