/*
 * Keeps the started routines and steps them at the moments of a frame. A run is a stack with the
 * innermost routine at the back: `ResumeAll` picks the runs whose wait is over, and `Resume`
 * executes the back of the stack until something waits. Frames are destroyed only while suspended,
 * so a stop during execution just sets `m_stopped`.
 */
#include "engine/scene/RoutineRun.h"

#include "engine/core/Guard.h"
#include "engine/core/Time.h"

namespace gamehost {
namespace {

auto& runs = *new std::vector<std::shared_ptr<RoutineRun>>;
int resumeCount = 0;

// A frame wait made in frame 7 is not due before frame 8, even if the pass of frame 7 is still to
// come. The other moments count passes, so a wait made within a pass is left for a later one.
int Occurrence(RoutineRun::Moment moment) {
    return moment == RoutineRun::Moment::Frame ? Time::FrameCount() : resumeCount;
}

}  // namespace

std::shared_ptr<RoutineRun> RoutineRun::Make(Routine routine) {
    const auto& run = runs.emplace_back(std::make_shared<RoutineRun>());
    run->Nest(std::move(routine));
    return run;
}

void RoutineRun::ResumeAll(Moment moment) {
    ++resumeCount;
    // By index: a routine may start others.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        RoutineRun& run = *runs[i];
        if (run.IsDue(moment)) run.Resume();
    }
    std::erase_if(runs, [](const auto& run) { return !run->IsRunning(); });
}

bool RoutineRun::IsDue(Moment moment) {
    // A run that was made but not yet resumed has no wait, so the passes leave it to its owner.
    if (!IsRunning() || !m_wait || m_wait->moment != moment || m_wait->since == Occurrence(moment)) return false;
    DropOrphans();
    // Dropping an orphan clears the wait, which makes the run due so that the waiter goes on.
    if (!m_wait || !m_wait->until.condition) return true;

    // The condition belongs to the routine: it may stop it, and its error ends it.
    std::optional<bool> met;
    m_executing = true;
    Guard([&] { met = m_wait->until.condition(); });
    m_executing = false;
    // Only the innermost routine ends by the error; `met` stays empty and counts as true, so its
    // waiter is resumed.
    if (!met) Unwind(m_stack.size() - 1);
    return m_stopped || met.value_or(true);
}

void RoutineRun::Resume() {
    m_wait.reset();
    m_executing = true;
    // If A awaits B, the first turn runs A until it nests B, the second runs B to its end and
    // removes it, and the third goes on with A.
    for (DropOrphans(); IsRunning() && !m_wait; DropOrphans()) {
        const auto frame = m_stack.back().m_frame;
        frame.resume();
        if (!frame.done()) continue;
        if (const auto error = frame.promise().m_error) Guard([&] { std::rethrow_exception(error); });
        Unwind(m_stack.size() - 1);
    }
    m_executing = false;
    if (m_stopped) Unwind(0);
}

void RoutineRun::Stop() {
    if (!std::exchange(m_stopped, true) && !m_executing) Unwind(0);
}

void RoutineRun::WaitFor(Moment moment, Until until) {
    m_wait = Wait{moment, Occurrence(moment), std::move(until)};
}

void RoutineRun::Nest(Routine routine) {
    if (!routine) return;
    routine.m_frame.promise().m_run = this;
    m_stack.push_back(std::move(routine));
}

void RoutineRun::DropOrphans() {
    for (std::size_t depth = 0; depth < m_stack.size(); ++depth) {
        const auto& promise = m_stack[depth].m_frame.promise();
        // `m_hasSubject` tells a routine that never had an object from one whose object is gone.
        if (promise.m_hasSubject && !promise.m_subject) Unwind(depth);
    }
}

void RoutineRun::Unwind(std::size_t depth) {
    m_wait.reset();
    while (m_stack.size() > depth) {
        // Off the stack first: its destructors may stop this very run.
        const Routine innermost = std::move(m_stack.back());
        m_stack.pop_back();
    }
}

}  // namespace gamehost
