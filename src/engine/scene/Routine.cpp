/*
 * Turns what a routine awaits into work for its run. An overload either records a moment, with or
 * without a condition, through `WaitFor`, or nests a further routine, and the returned
 * `Suspension` then gives control back to `RoutineRun::Resume`. `m_run` is set by `Nest`, so a
 * routine must be nested before its body executes.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Time.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/RoutineRun.h"

namespace gamehost {
namespace {

using Suspension = Routine::promise_type::Suspension;

/// Frame times are floats, so their sum falls a hair short of the round figure that was meant.
Until After(double (*clock)(), float seconds) {
    // Started at 2.0, a wait of 0.5 is over from 2.499999 on. The negated comparison also lets a
    // wait of NaN seconds end, where `>=` would never hold.
    return {[clock, due = clock() + seconds - 1e-6] { return !(clock() < due); }};
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto run = m_run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto run = m_run.lock()) run->Stop();
}

Suspension Routine::promise_type::await_transform(NextFrame) {
    m_run->WaitFor(RoutineRun::Moment::Frame);
    return {};
}

Suspension Routine::promise_type::await_transform(Seconds seconds) {
    m_run->WaitFor(RoutineRun::Moment::Frame, After(Time::Now, seconds.count));
    return {};
}

Suspension Routine::promise_type::await_transform(UnscaledSeconds seconds) {
    m_run->WaitFor(RoutineRun::Moment::Frame, After(Time::UnscaledNow, seconds.count));
    return {};
}

Suspension Routine::promise_type::await_transform(EndOfFrame) {
    m_run->WaitFor(RoutineRun::Moment::EndOfFrame);
    return {};
}

Suspension Routine::promise_type::await_transform(PhysicsStep) {
    m_run->WaitFor(RoutineRun::Moment::PhysicsStep);
    return {};
}

Suspension Routine::promise_type::await_transform(Until until) {
    // A condition that already holds records no wait, and the routine runs on without suspending.
    if (until.condition()) return {.ready = true};
    m_run->WaitFor(RoutineRun::Moment::Frame, std::move(until));
    return {};
}

Suspension Routine::promise_type::await_transform(Routine nested) {
    // No wait is recorded, so the loop in `Resume` goes straight on with the nested routine, or
    // with this one if `nested` is empty.
    m_run->Nest(std::move(nested));
    return {};
}

Suspension Routine::promise_type::await_transform(const RoutineHandle& other) {
    // The handle is captured by value, since `other` may be gone by the next frame.
    return await_transform(Until{[other] { return !other.IsRunning(); }});
}

Suspension Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> operation) {
    return await_transform(
        Until{[operation = std::move(operation)] { return !operation || operation->IsDone(); }});
}

}  // namespace gamehost
