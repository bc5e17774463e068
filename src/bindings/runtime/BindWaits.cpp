#include "bindings/Bindings.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Component.h"

namespace gamehost {
namespace {

template <class Wait>
Routine ResumeAfter(Wait wait, lua::Function resume) {
    co_await std::move(wait);
    if (resume) resume.Call();
}

template <class Wait, class... Args>
RoutineHandle Begin(Component& runner, lua::Function resume, Args... arguments) {
    return runner.StartRoutine(ResumeAfter(Wait{std::move(arguments)...}, std::move(resume)));
}

template <class Wait>
constexpr auto kBeginFor = &Begin<Wait, Wait>;

}  // namespace

/// The host's half of Runtime/Waiting.lua.
void BindWaits(Module& globals) {
    globals
        .Struct<RoutineHandle>("Engine.Routine")
        // Stops the routine; a routine that ended already is left as it is.
        .Method<&RoutineHandle::Stop>("Stop")
        // Whether the routine has not ended.
        .Getter<&RoutineHandle::IsRunning>("IsRunning");
    globals.Struct<Routine>("BindingKit.UnstartedRoutine");

    globals
        .Library("BindingKit.Waits")
        // (runner, resume) Starts a routine on the component that calls the function at the next frame.
        .Method<&Begin<NextFrame>>("Frame")
        // (runner, resume, seconds) The same, after that much game time.
        .Method<&Begin<Seconds, float>>("Seconds")
        // (runner, resume, seconds) The same, after that much time whatever the time scale.
        .Method<&Begin<UnscaledSeconds, float>>("UnscaledSeconds")
        // (runner, resume) The same, once the frame is drawn.
        .Method<&Begin<EndOfFrame>>("EndOfFrame")
        // (runner, resume) The same, at the next physics step.
        .Method<&Begin<PhysicsStep>>("PhysicsStep")
        // (runner, resume, operation) The same, once the operation is done.
        .Method<kBeginFor<std::shared_ptr<AsyncOperation>>>("For")
        // (runner, resume, routine) The same, once the routine has ended.
        .Method<kBeginFor<RoutineHandle>>("For")
        // (runner, resume, routine) Starts the routine on the component, and calls the function once it has ended.
        .Method<kBeginFor<Routine>>("For");
}

}  // namespace gamehost
