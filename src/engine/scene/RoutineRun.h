#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Routine.h"

namespace gamehost {

/// A started routine with those nested in it, and what the innermost one waits for.
class RoutineRun {
public:
    enum class Moment { PhysicsStep, Frame, EndOfFrame };

    /// Runs nothing yet, so that the owner can note the run before any of it executes.
    static std::shared_ptr<RoutineRun> Make(Routine routine);
    /// Resumes, in the order in which they were started, the routines that wait for this moment.
    static void ResumeAll(Moment moment);

    bool IsRunning() const { return !m_stopped && !m_stack.empty(); }
    /// Executes up to the next wait.
    void Resume();
    void Stop();

    // For the executing routine.
    void WaitFor(Moment moment, Until until = {});
    void Nest(Routine routine);

private:
    struct Wait {
        Moment moment;
        /// The wait is over no earlier than the next occurrence of the moment.
        int since;
        Until until;
    };

    bool IsDue(Moment moment);
    /// Ends the routines of destroyed objects and everything nested in them.
    void DropOrphans();
    void Unwind(std::size_t depth);

    std::vector<Routine> m_stack;
    std::optional<Wait> m_wait;
    bool m_executing = false;
    bool m_stopped = false;
};

}  // namespace gamehost
