#include <array>
#include <cmath>
#include <fstream>

#include "Bench.h"
#include "app/CommandLine.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/scene/MainLoop.h"
#include "host/core/Game.h"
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
    if (status != 0 || frames < 600) throw Error("the sample ended with {0} after {1} frames", status, frames);
    return static_cast<double>(after - before);
}

/// Each boot of the sample lights a lantern, rings the chime, opens the bag and waits a little before it boots
/// again. When a boot is ready to go, "ready" holds its number for a frame.
constexpr std::string_view kReboot = R"lua(
    local lake, bag = require "lake", require "bag"
    local Game = Client.Game
    return function()
        local boot = tonumber(Game.GetConfig "boots" or 0) + 1
        Game.SetConfig("boots", tostring(boot))
        lake.LightLantern()
        AudioManager.Instance:Play("chime")
        bag.Open()
        Engine.Routine.WaitSeconds(0.3)
        Game.SetConfig("ready", tostring(boot))
        Engine.Routine.WaitFrame()
        if boot < 105 then Game.ResetGame() else Engine.Application.Quit() end
    end)lua";

/// What a boot leaves behind: resident MiB, threads, descriptors, textures and sound sources.
using Leftovers = std::array<double, 5>;

Leftovers Measure() {
    // The kernel's files tell no size, so they are read as streams.
    std::ifstream file("/proc/self/status");
    const std::string status(std::istreambuf_iterator<char>(file), {});
    const auto field = [&](std::string_view name) {
        const auto start = status.find(name);
        if (start == std::string::npos) return std::nan("");
        const auto end = status.find('\n', start);
        const auto value = Trim(std::string_view(status).substr(start + name.size(), end - start - name.size()));
        return ParseNumber<double>(value.substr(0, value.find(' '))).value_or(NAN);
    };
    const auto descriptors = std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
    return {field("VmRSS:") / 1024, field("Threads:"), static_cast<double>(descriptors),
            static_cast<double>(Texture::Live()), static_cast<double>(SoundSource::Live())};
}

/// What 100 boots of the sample, from the 5th to the 105th, add, in this process.
const Leftovers& RebootGrowth() {
    static const Leftovers growth = [] {
        const test::TempFolder folder;
        const fs::path content = folder / "content";
        fs::copy(test::SourcePath("examples/sample"), content, fs::copy_options::recursive);
        ReplaceFile(content / "Lua/autoplay.lua", AsBytes(kReboot)).OrThrow();

        Leftovers first{}, last{};
        MainLoop::On(MainLoop::Phase::End, [&] {
            const auto ready = Game::GetConfig("ready");
            if (ready == "5") first = Measure();
            if (ready == "105") last = Measure();
        });
        const int status = RunCommandLine({"run", content, "--headless", "--step", "0.02", "--data",
                                           folder / "data", "--device", content / "device.json"});
        if (status != 0 || last[0] == 0) throw Error("the sample's reboots ended with {0}", status);
        Leftovers growth;
        for (std::size_t i = 0; i < growth.size(); ++i) growth[i] = last[i] - first[i];
        return growth;
    }();
    return growth;
}

template <int Figure>
double Grown() {
    return RebootGrowth()[Figure];
}

const Count idle("Sample: allocations in 100 frames once it runs", 0, IdleFrameAllocations);
const Count memory("Sample: MiB gained over 100 reboots", 4, Grown<0>);
const Count threads("Sample: threads gained over 100 reboots", 0, Grown<1>);
const Count descriptors("Sample: descriptors gained over 100 reboots", 0, Grown<2>);
const Count textures("Sample: textures gained over 100 reboots", 0, Grown<3>);
const Count sources("Sample: sound sources gained over 100 reboots", 0, Grown<4>);

}  // namespace
}  // namespace gamehost::bench
