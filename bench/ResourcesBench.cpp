/*
 * Measures the cost of finding and loading resources: parsing a generated manifest, reading one
 * asset out of a large bundle, and requiring 2,000 Lua modules from either of two sources. The
 * manifest is timed against a plain JSON parse of the same text and against a smaller manifest.
 * The other two measurements do their own counting or timing and return one number.
 */
#include <fstream>

#include "Bench.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/assets/AssetBundle.h"
#include "host/resources/AssetsManifest.h"
#include "support/TestGame.h"

namespace gamehost::bench {
namespace {

/// A fifth of the assets are scripts, and a bundle holds fifty.
std::string ManifestText(int assets) {
    json::object paths;
    json::array bundles;
    for (int i = 0; i < assets; ++i) {
        // Asset 50 becomes "Assets/Media/Lua64/part1/Script50.lua.bytes" in bundle 1, and asset 51
        // "Assets/Art/Part1/Item51.png" in the same bundle.
        paths[Format(
            i % 5 == 0 ? "Assets/Media/Lua64/part{0}/Script{1}.lua.bytes" : "Assets/Art/Part{0}/Item{1}.png",
            i / 50, i)] = i / 50;
        if (i % 50 == 0) bundles.push_back({{"name", Format("{0}.bundle", i)}, {"id", i}, {"deps", {0, 1, 2}}});
    }
    return ToJson(json::object{{"Assets", paths}, {"Bundles", bundles}});
}

/// 200,000 assets in all, whatever the size of the manifest.
template <int Assets>
void ReadManifest(benchmark::State& state) {
    const std::string text = ManifestText(Assets);
    for (auto _ : state) {
        // One parse of 200,000 assets or four of 50,000, so the ratio of the two times is that of
        // the cost an asset.
        for (int i = 0; i < 200'000 / Assets; ++i)
            benchmark::DoNotOptimize(AssetsManifest::Parse(text, "Assets/Media/Lua64/"));
    }
}

void ParseBareJson(benchmark::State& state) {
    // Four parses of this text, as many as `ReadManifest<50'000>` makes in an iteration; the two
    // must change together.
    const std::string text = ManifestText(50'000);
    for (auto _ : state)
        for (int i = 0; i < 4; ++i) benchmark::DoNotOptimize(ParseJson(text));
}

// The first line of the kernel's file is "rchar:" and the bytes this process has had from read
// calls so far, cached or not. Only differences between two calls mean something.
double BytesRead() {
    std::string label;
    double count = 0;
    std::ifstream("/proc/self/io") >> label >> count;
    return count;
}

double PercentReadForOneAsset() {
    BundleFile::Files files;
    // Each asset takes 64 KiB, so one is about 0.1 percent of the file.
    for (int i = 0; i < 1000; ++i) files[Format("Assets/{0}.bytes", i)].content.resize(64 << 10);
    const test::TempFolder folder;
    const fs::path file = folder / "big.bundle";
    ReplaceFile(file, BundleFile::Write(files)).OrThrow();

    const double before = BytesRead();
    AssetBundle::LoadFromFile(file)->LoadAsset("Assets/500.bytes")->Name();
    return 100 * (BytesRead() - before) / static_cast<double>(fs::file_size(file));
}

double RequireRatio() {
    test::TestGame game;
    std::string body = "local module = {}\n";
    for (int i = 0; i < 20; ++i) body += Format("function module.f{0}(a, b) return a * {0} + b end\n", i);
    for (int i = 0; i < 2000; ++i) game.Write(Format("Lua/part{0}/m{1}.lua", i / 50, i), body + "return module");
    // `i / 50` is a fraction in Lua, which `%d` cuts down: 1999 / 50 = 39.98 gives part39, the
    // folder that the integer division above wrote to.
    game.Write("Lua/Boot.lua", R"(function Main()
        local start = Engine.Time.RealNow
        for i = 0, 1999 do require(("part%d.m%d"):format(i / 50, i)) end
        print(Engine.Time.RealNow - start)
        Engine.Application.Quit()
    end)");

    double best[2] = {1e9, 1e9};
    for (int run = 0; run < 14; ++run) {
        // Even runs set the variable to 0 and odd ones to 1, seven each. Taking turns spreads a
        // slow spell of the machine over both, and the fastest run of each counts.
        game.environment["GAMEHOST_SCRIPTS_FROM_DISK"] = ToText(run % 2);
        best[run % 2] = std::min(best[run % 2], ParseNumber<double>(game.Run().output).value());
    }
    return best[0] / best[1];
}

const Ratio manifest("Resources: manifest of 50,000 assets / bare JSON parse", 5, ReadManifest<50'000>,
                     ParseBareJson);
const Ratio growth("Resources: manifest cost an asset, 200,000 / 50,000", 2, ReadManifest<200'000>,
                   ReadManifest<50'000>);
const Count oneAsset("Resources: percent of a bundle read for one of its 1,000 assets", 1, PercentReadForOneAsset);
const Count scripts("Resources: 2,000 requires from bundles / from disk", 1.5, RequireRatio);

}  // namespace
}  // namespace gamehost::bench
