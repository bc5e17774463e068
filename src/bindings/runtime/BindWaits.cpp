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
    globals.Struct<RoutineHandle>("Engine.Routine")
        .Method<&RoutineHandle::Stop>("Stop")
        .Getter<&RoutineHandle::IsRunning>("IsRunning");
    globals.Struct<Routine>("BindingKit.UnstartedRoutine");

    globals.Library("BindingKit.Waits")
        .Method<&Begin<NextFrame>>("Frame")
        .Method<&Begin<Seconds, float>>("Seconds")
        .Method<&Begin<UnscaledSeconds, float>>("UnscaledSeconds")
        .Method<&Begin<EndOfFrame>>("EndOfFrame")
        .Method<&Begin<PhysicsStep>>("PhysicsStep")
        .Method<kBeginFor<std::shared_ptr<AsyncOperation>>>("For")
        .Method<kBeginFor<RoutineHandle>>("For")
        .Method<kBeginFor<Routine>>("For");
}

}  // namespace gamehost
