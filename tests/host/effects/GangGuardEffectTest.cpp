/*
 * Checks the effect that renders a mask and a background picture at half the screen size and
 * publishes them as global shader textures. Guard builds the scene it expects, and the tests then
 * call Render themselves and look at the globals and the log.
 */
#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "host/effects/screen/GangGuardEffect.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

int CountWith(const std::vector<std::string>& lines, std::string_view part) {
    return static_cast<int>(std::ranges::count_if(
        lines, [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

// The camera child must exist before the component is added, because the effect reports a missing
// one right then.
Handle<GangGuardEffect> Guard(bool withCamera) {
    const auto root = SceneObject::New("Guard");
    if (withCamera) SceneObject::New("BgCamera", root.Get())->AddComponent<Camera>()->SetEnabled(false);
    return root->AddComponent<GangGuardEffect>();
}

TEST(GangGuardEffect, WithoutItsShaderSaysSoOnceAndDrawsNothing) {
    // Half of the odd width 101 rounds down to 50.
    Screen::SetSize(101, 200);
    LogCapture log;
    const auto guard = Guard(true);
    ASSERT_TRUE(guard && guard->mask && guard->effect);
    EXPECT_EQ(guard->mask->Width(), 50);
    EXPECT_EQ(guard->effect->Height(), 100);
    guard->Render();
    guard->Render();
    StepFrames();
    EXPECT_FALSE(Shader::Globals().GetTexture("_GangGuardMask"));
    EXPECT_EQ(CountWith(log.lines, "mask shader"), 1);
    MainLoop::Shutdown();
}

TEST(GangGuardEffect, PublishesBothPicturesAndAtItsEndTakesBackOnlyThoseThatStillNameThem) {
    Screen::SetSize(100, 100);
    const auto guard = Guard(true);
    guard->shader = Shader::Find("Unlit/Opaque");
    guard->Render();
    PropertyBlock& globals = Shader::Globals();
    EXPECT_EQ(globals.GetTexture("_GangGuardMask"), Handle<Texture>(guard->mask));
    EXPECT_EQ(globals.GetTexture("_BackgroundTexture"), Handle<Texture>(guard->effect));

    // Someone else takes over one of the two names, so destroying the effect must clear the mask
    // and leave this texture in place.
    const auto other = Asset::New<Texture>(Bitmap(1, 1));
    globals.SetTexture("_BackgroundTexture", other);
    guard->Owner().Destroy();
    StepFrames();
    EXPECT_FALSE(globals.GetTexture("_GangGuardMask"));
    EXPECT_EQ(globals.GetTexture("_BackgroundTexture"), Handle<Texture>(other));
    MainLoop::Shutdown();
}

TEST(GangGuardEffect, FailsWithoutItsCamera) {
    LogCapture log;
    Guard(false);
    EXPECT_EQ(CountWith(log.lines, "\"BgCamera\""), 1);
    MainLoop::Shutdown();
}

}  // namespace
}  // namespace gamehost::test
