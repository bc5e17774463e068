#include "Bench.h"
#include "app/CommandLine.h"
#include "base/Files.h"
#include "engine/render/Rendering.h"
#include "engine/scene/MainLoop.h"
#include "support/Paths.h"

namespace gamehost::bench {
namespace {

/// Instead of playing itself, the sample lights two lanterns, opens its bag and then stays where it is, the boat
/// rowing to the last tap and the water moving, until the bench has counted.
constexpr std::string_view kIdle = R"lua(
    local lake, bag = require "lake", require "bag"
    return function()
        Engine.Routine.WaitSeconds(0.5)
        lake.LightLantern()
        lake.LightLantern()
        bag.Open()
        Engine.Routine.WaitSeconds(1)
        bag.root:SetActive(false)
        Engine.Routine.WaitSeconds(12)
        Engine.Application.Quit()
    end)lua";

/// The allocations in 100 frames of the sample, each drawn as a window would show it, from its 500th frame on,
/// once the first lanterns have flown and gone back to their pool. The sample runs in this process.
double IdleFrameAllocations() {
    const test::TempFolder folder;
    const fs::path content = folder / "content";
    fs::copy(test::SourcePath("examples/sample"), content, fs::copy_options::recursive);
    ReplaceFile(content / "Lua/autoplay.lua", AsBytes(kIdle)).OrThrow();

    int frames = 0;
    std::size_t before = 0;
    std::size_t after = 0;
    MainLoop::On(MainLoop::Phase::Draw, [] { Rendering::DrawFrame(); });
    MainLoop::On(MainLoop::Phase::End, [&] {
        ++frames;
        if (frames == 500) before = Allocations();
        if (frames == 600) after = Allocations();
    });
    const int status = RunCommandLine({"run", content, "--headless", "--step", "0.02", "--data", folder / "data",
                                       "--device", content / "device.json"});
    if (status != 0 || frames < 600)
        throw Error(Format("the sample ended with {0} after {1} frames", status, frames));
    return static_cast<double>(after - before);
}

const Count idle("Sample: allocations in 100 frames once it runs", 0, IdleFrameAllocations);

}  // namespace
}  // namespace gamehost::bench
