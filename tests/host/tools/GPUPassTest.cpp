#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"
#include "host/tools/GPUPass.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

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

}  // namespace
}  // namespace gamehost::test
