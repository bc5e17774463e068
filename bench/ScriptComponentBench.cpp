/*
 * Compares the updates of many Lua components with bare calls of the same functions, and with
 * themselves when the compiler is off, and counts what their frames allocate. The components are
 * made once for each script and kept in statics, so that the benchmarks of a pair step the same
 * ones. All run in the one interpreter of `LuaManager::Instance()`, whose settings outlast a
 * benchmark.
 */
#include "Bench.h"
#include "ScriptAllocations.h"
#include "bindings/LuaBinder.h"
#include "host/core/LuaManager.h"
#include "host/core/components/LuaComponent.h"
#include "support/Frames.h"

namespace gamehost::bench {
namespace {

constexpr std::string_view kCounter =
    "return {count = 0, Update = function(self) self.count = self.count + 1 end}";
constexpr std::string_view kLooper =
    "return {sum = 0, Update = function(self) for step = 1, 20 do self.sum = self.sum + step end end}";

/// That many components of one file, each with its own instance.
std::vector<Handle<LuaComponent>> Populate(int count, std::string_view code) {
    LuaManager::BindStep = LuaBinder::Bind;
    SceneObject::New("host")->AddComponent<LuaManager>()->SetHotfix("Script.lua", code);

    const auto original = SceneObject::New("script")->AddComponent<LuaComponent>();
    // Set before the copies are made, since they are cloned from this component. The original
    // stays in the scene beside its `count` copies.
    original->LuaFilename = "Script.lua";
    std::vector<Handle<LuaComponent>> components(count);
    for (auto& component : components) component = original->Owner().Instantiate()->GetComponent<LuaComponent>();
    test::StepFrames(3);
    return components;
}

const std::vector<Handle<LuaComponent>>& Components() {
    static const auto components = Populate(10'000, kCounter);
    return components;
}

void Frame(benchmark::State& timing) {
    Components();
    for (auto _ : timing) test::StepFrames();
}

void BareCalls(benchmark::State& timing) {
    const auto& components = Components();
    lua_State* const L = LuaManager::Instance()->State().Running();
    std::vector<std::pair<int, int>> references;
    for (const auto& component : components) {
        component->GetTable().Push(L);
        lua_getfield(L, -1, "Update");
        // `luaL_ref` pops what it stores: first the function, then below it the instance, which
        // leaves the stack as it was.
        const int update = luaL_ref(L, LUA_REGISTRYINDEX);
        references.emplace_back(update, luaL_ref(L, LUA_REGISTRYINDEX));
    }
    for (auto _ : timing) {
        for (const auto& [update, instance] : references) {
            // The function goes first, then the instance as its `self`; `lua_pcall` takes both off
            // again and leaves no result.
            lua_rawgeti(L, LUA_REGISTRYINDEX, update);
            lua_rawgeti(L, LUA_REGISTRYINDEX, instance);
            lua_pcall(L, 1, 0, 0);
        }
    }
}

double FrameAllocations() {
    Components();
    // This stops the collector and the compiler for good, so a benchmark that needs the compiler
    // has to turn it on itself, as `FramesCompiled` does.
    return ScriptAllocations([] { test::StepFrames(20); });
}

void LoopingFrames(benchmark::State& timing, std::string_view compiler) {
    static const auto components = Populate(2'000, kLooper);
    LuaManager::Instance()->DoString(compiler, "bench");
    for (auto _ : timing) test::StepFrames();
}

void FramesCompiled(benchmark::State& timing) {
    LoopingFrames(timing, "jit.on()");
}

void FramesInterpreted(benchmark::State& timing) {
    // Turning the compiler off is followed by a flush, which drops the traces already compiled, so
    // that earlier runs don't lend this one their machine code.
    LoopingFrames(timing, "jit.off() jit.flush()");
}

const Ratio frame("Script components: a frame of 10,000 / bare lua_pcall loop", 2, Frame, BareCalls);
const Ratio compiled("Script components: a frame of 2,000 of one file, compiler on / off", 1, FramesCompiled,
                     FramesInterpreted);
const Count allocations("Script components: allocations in 20 frames of 10,000", 0, FrameAllocations);

}  // namespace
}  // namespace gamehost::bench
