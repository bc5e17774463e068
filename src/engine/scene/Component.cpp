/*
 * Takes a component through its stages and looks after the routines it owns. Timed calls are
 * routines too, but sit in a list of their own that Settle leaves alone, which is how they outlast
 * a deactivation.
 */
#include "engine/scene/Component.h"

#include "engine/core/Guard.h"
#include "engine/scene/RoutineRun.h"

namespace gamehost {
namespace {

RoutineHandle Start(std::vector<RoutineHandle>& owned, Routine routine) {
    // Only when the list would have to grow, so that starting many routines stays linear.
    if (owned.size() == owned.capacity()) std::erase_if(owned, [](const auto& old) { return !old.IsRunning(); });

    const auto run = RoutineRun::Make(std::move(routine));
    // Listed before its first step, so that a step which stops all routines finds this one too.
    // That step may also empty or regrow the list, so the handle returned is made from the local
    // run.
    owned.emplace_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void StopAll(std::vector<RoutineHandle>& owned) {
    // The list is emptied before the first stop, so nothing that a stop sets off can change the
    // list being walked.
    for (const RoutineHandle& routine : std::exchange(owned, {})) routine.Stop();
}

Routine CallLater(float seconds, std::function<void()> call) {
    co_await Seconds{seconds};
    call();
}

}  // namespace

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsDying() && m_owner->IsActiveInHierarchy()) return Start(m_routines, std::move(routine));
    EngineLog::Error("A routine cannot start on {0}, which is inactive", *this);
    return {};
}

void Component::StopAllRoutines() {
    StopAll(m_routines);
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> call) {
    return IsDying() ? RoutineHandle() : Start(m_timedCalls, CallLater(seconds, std::move(call)));
}

void Component::CancelTimedCalls() {
    StopAll(m_timedCalls);
}

void Component::CreateIfActive() {
    if (m_stage != Stage::New || IsDying() || !m_owner->IsActiveInHierarchy()) return;
    m_stage = Stage::Creating;
    Guard([this] { OnCreate(); });
    // If OnCreate led to the destroy step, the stage is Destroyed by now and must stay so.
    if (m_stage == Stage::Creating) m_stage = Stage::Created;
}

void Component::Settle() {
    if (IsDying() || !m_owner->IsActiveInHierarchy()) StopAllRoutines();
}

void Component::RunDestroyStep() {
    // Setting the stage first makes a second call skip OnDestroy. Creating counts as created, so a
    // component torn down inside its own OnCreate still gets OnDestroy.
    const Stage stage = std::exchange(m_stage, Stage::Destroyed);
    CancelTimedCalls();
    if (stage == Stage::Creating || stage == Stage::Created) Guard([this] { OnDestroy(); });
}

void Component::TearDown() {
    Settle();
    RunDestroyStep();
    std::erase(m_owner->m_components, this);
    Retire();
}

}  // namespace gamehost
