/*
 * These tests check the border between C++ and the Lua interpreter: who keeps what alive, how
 * memory is counted, and how types and callbacks cross over. Each test gets a fresh interpreter
 * with the engine bound to it, and Run compiles a chunk and calls it with C++ values. Some tests
 * close the interpreter early, so the fixture's own Close then comes second and must do no harm.
 */
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "bindings/DelegateFactory.h"
#include "bindings/LuaBinder.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Behaviour.h"

namespace gamehost::test {
namespace {

/// Holds memory that the collector cannot see.
struct Download : AsyncOperation {
    Download() { ++alive; }
    ~Download() override { --alive; }
    std::size_t HeldBytes() const override { return 4 << 20; }

    static inline int alive = 0;
};

class ScriptState : public testing::Test {
protected:
    ScriptState() { LuaBinder::Bind(*state); }
    ~ScriptState() override { state->Close(); }

    template <class R = void>
    R Run(std::string_view chunk, const auto&... arguments) {
        return state->LoadString(chunk, "test").Call<R>(arguments...);
    }

    const std::shared_ptr<lua::State> state = lua::State::Create();
};

TEST_F(ScriptState, ReferencesOutliveTheInterpreter) {
    auto function = Run<lua::Function>("return print");
    const auto callback = lua::MakeCallback<Action<>>(function);
    state->Close();

    // References turn false once the interpreter is gone. Calling a function then throws, while
    // calling a callback quietly does nothing.
    EXPECT_FALSE(function || callback);
    EXPECT_THROW(function.Call(), Error);
    callback();
    // The reference is destroyed on another thread, after the interpreter it came from has closed.
    std::thread([dropped = std::move(function)] {}).join();
}

TEST_F(ScriptState, AScriptThatClosesItsStateRunsToItsEnd) {
    const Action<> close = [&] { state->Close(); };
    // The close request comes from inside a coroutine that still needs string methods afterwards,
    // so the interpreter has to stay usable until the outermost call returns.
    EXPECT_EQ(
        Run<int>("local close = ... return coroutine.wrap(function() close() return #('x'):rep(3) end)()", close),
        3);
    EXPECT_EQ(state->Running(), nullptr);
}

TEST_F(ScriptState, WhatTheHostHandsOverIsCollectedAsFastAsItArrives) {
    const auto drop = Run<lua::Function>("return function(bytes, text) end");
    const auto heapSize = Run<lua::Function>("return function() return collectgarbage('count') * 1024 end");
    const Bytes body(4 << 20);
    const std::string text(1 << 20, 'x');
    double peak = 0;
    for (int i = 0; i < 100; ++i) {
        drop.Call(ByteView(body), text);
        peak = std::max(peak, heapSize.Call<double>());
    }
    // The loop hands over 100 times 5 MiB. Staying below 64 MiB means that the collector runs in
    // step with the incoming data.
    EXPECT_LT(peak, 64 << 20);

    for (int i = 0; i < 100; ++i) drop.Call(std::shared_ptr<AsyncOperation>(std::make_shared<Download>()));
    // Each object reports 4 MiB, so fewer than 16 alive is the same 64 MiB limit. The objects
    // themselves are tiny, and without HeldBytes the collector would see no reason to hurry.
    EXPECT_LT(Download::alive, 16);
}

TEST_F(ScriptState, RunningOutOfMemoryForWhatTheHostHandsOverIsAScriptError) {
#if defined(__has_feature) && (__has_feature(address_sanitizer) || __has_feature(thread_sanitizer))
    GTEST_SKIP() << "the sanitizers reserve more address space than any limit leaves";
#endif
    const auto keep = Run<lua::Function>("return function(bytes) kept = bytes end");
    const Bytes body(512 << 20);
    std::size_t pages = 0;
    // The first number in this file is the process's address space in pages. Allowing 256 MiB more
    // leaves no room for a copy of the 512 MiB body, which was itself allocated before the
    // measurement.
    std::ifstream("/proc/self/statm") >> pages;
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    const rlimit lowered{pages * sysconf(_SC_PAGESIZE) + (256 << 20), limit.rlim_max};
    setrlimit(RLIMIT_AS, &lowered);

    EXPECT_THAT([&] { keep.Call(ByteView(body)); },
                testing::ThrowsMessage<ScriptError>(testing::HasSubstr("not enough memory")));
    // Only the soft limit was lowered, so it can be raised again without privileges. The small
    // call afterwards shows that the interpreter survived the error.
    setrlimit(RLIMIT_AS, &limit);
    keep.Call(ByteView(body).first(10));
    EXPECT_EQ(Run<int>("return kept.Length"), 10);
}

TEST_F(ScriptState, EveryCallbackTypeIsOneOfItsOwn) {
    DelegateFactory::Init();
    // The count changes with each callback type that is registered, so this number has to follow.
    EXPECT_EQ(DelegateFactory::Count(), 163);
    using Unlisted = Callback<struct UnlistedKind, void()>;
    EXPECT_THAT([] { DelegateFactory::CreateDelegate(lua::callbackType<Unlisted>, {}); },
                testing::ThrowsMessage<Error>(testing::MatchesRegex("Delegate .* not register")));

    const auto function = Run<lua::Function>("return print");
    const auto withSelf =
        DelegateFactory::CreateDelegate(lua::callbackType<Action<>>, function, state->NewTable());
    // The callback was made from the function together with a table, so the function alone doesn't
    // identify it.
    EXPECT_FALSE(DelegateFactory::RemoveDelegate(withSelf, function));
}

TEST_F(ScriptState, AnUndeclaredClassIsOpaqueOrItsNearestDeclaredBase) {
    struct Secret {};
    struct Hidden : Behaviour {};
    const auto secret = std::make_shared<Secret>();
    // The same object handed over twice must be one value in Lua, and must come back as the same
    // pointer.
    EXPECT_EQ(Run<std::shared_ptr<Secret>>("local a, b = ... assert(rawequal(a, b)) return a", secret, secret),
              secret);
    EXPECT_TRUE(Run<bool>("return (...).Enabled", SceneObject::New("a")->AddComponent<Hidden>()));
}

struct Late : Behaviour {};

TEST_F(ScriptState, AClassCanWaitForItsFirstUse) {
    static int declared = 0;
    lua::Module(*state).Open("Engine").OnFirstUse<Late, Behaviour>(
        "Late", [](lua::Module& engine) { engine.Class<Late, Behaviour>("Late").Constant("Count", ++declared); });
    EXPECT_EQ(declared, 0);
    // The three ways to reach the class must share one declaration, giving 1 + 1 + 1. Declaring it
    // again on each use would give 1 + 2 + 3.
    EXPECT_EQ(Run<int>("return (...).Count + require('Engine.Late').Count + Engine.Late.Count",
                       SceneObject::New("a")->AddComponent<Late>()),
              3);
}

}  // namespace
}  // namespace gamehost::test
