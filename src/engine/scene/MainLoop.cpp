/*
 * Drives the frame by running the hooks of each phase, the schedule of behaviours, the routines
 * and the destruction of objects in a fixed order. Hooks gather in one list per phase, and physics
 * keeps a clock of its own that catches up with the game's. Pause and focus are remembered here,
 * so that behaviours are told of changes only.
 */
#include "engine/scene/MainLoop.h"

#include <list>
#include <ranges>

#include "base/ThreadPool.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Guard.h"
#include "engine/core/MainThread.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/Time.h"
#include "engine/scene/BehaviourSchedule.h"
#include "engine/scene/RoutineRun.h"
#include "engine/scene/Scenes.h"

namespace gamehost {
namespace {

using Phase = MainLoop::Phase;

bool isPaused = false;
bool isFocused = true;
double physicsTime = 0;

/// Lists, so that a hook may add another.
std::list<std::function<void()>>& Hooks(Phase phase) {
    // Sized by Shutdown, which must therefore stay the last phase.
    static std::array<std::list<std::function<void()>>, static_cast<int>(Phase::Shutdown) + 1> hooks;
    return hooks[static_cast<int>(phase)];
}

void RunHooks(Phase phase) {
    for (const auto& hook : Hooks(phase)) Guard(hook);
}

// After a frame of 0.1 s, five steps of 0.02 s run; time short of a whole step is left for a later
// frame.
void RunPhysicsSteps() {
    // The same hair as for timed waits: 50 frames of 0.02 s make 50 steps.
    while (physicsTime + Time::kPhysicsStep <= Time::Now() + 1e-6) {
        physicsTime += Time::kPhysicsStep;
        BehaviourSchedule::Run(FrameStep::Physics);
        RoutineRun::ResumeAll(RoutineRun::Moment::PhysicsStep);
    }
}

}  // namespace

void MainLoop::On(Phase phase, std::function<void()> hook) {
    Hooks(phase).push_back(std::move(hook));
}

void MainLoop::RunFrame() {
    Time::BeginFrame();
    RunHooks(Phase::Events);
    MainThread::Drain();
    RunHooks(Phase::Input);

    BehaviourSchedule::StartWaiting();
    RunPhysicsSteps();
    BehaviourSchedule::Run(FrameStep::Frame);
    RoutineRun::ResumeAll(RoutineRun::Moment::Frame);
    RunHooks(Phase::Update);
    BehaviourSchedule::Run(FrameStep::LateFrame);
    // Before layout and drawing, so that these no longer meet objects whose time is up.
    Object::DestroyDue();

    RunHooks(Phase::Layout);
    RunHooks(Phase::Draw);
    RoutineRun::ResumeAll(RoutineRun::Moment::EndOfFrame);
    RunHooks(Phase::End);
    // Once more, for what the hooks and routines since the first pass have doomed.
    Object::DestroyDue();
    StoredSettings::Save();
    // Frees destroyed objects, so it must follow every step of the frame that may still use a
    // plain pointer taken from a handle.
    Object::Collect();
    EngineLog::EndFrame();
}

void MainLoop::RunPaused() {
    RunHooks(Phase::Events);
}

void MainLoop::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    TellBehaviours([paused](Behaviour& behaviour) { behaviour.OnPause(paused); });
    // A paused app may be ended without a word.
    StoredSettings::Save();
}

void MainLoop::SetFocused(bool focused) {
    if (std::exchange(isFocused, focused) == focused) return;
    TellBehaviours([focused](Behaviour& behaviour) { behaviour.OnFocus(focused); });
}

bool MainLoop::IsPaused() {
    return isPaused;
}

bool MainLoop::IsFocused() {
    return isFocused;
}

void MainLoop::Shutdown() {
    RunHooks(Phase::Quit);
    TellBehaviours([](Behaviour& behaviour) { behaviour.OnQuit(); });
    StoredSettings::Save();
    Scenes::DestroyAll();
    Object::DestroyAllCounted();
    Object::Collect();
    for (const auto& hook : std::views::reverse(Hooks(Phase::Shutdown))) Guard(hook);
    // Catches settings changed by destruction or by the shutdown hooks since the save above.
    StoredSettings::Save();
    ThreadPool::Shared().Join();
    EngineLog::EndRun();
}

void MainLoop::TellBehaviours(const std::function<void(Behaviour&)>& step) {
    for (const auto& component : Scenes::FindComponents(ClassOf<Behaviour>())) {
        // An earlier step may have destroyed a component further on in the list, whose handle then
        // reads as none.
        if (component && component->IsCreated()) Guard([&] { step(static_cast<Behaviour&>(*component)); });
    }
}

}  // namespace gamehost
