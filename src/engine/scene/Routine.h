#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "engine/scene/Object.h"

namespace gamehost {

class AsyncOperation;
class RoutineRun;

// What a routine can `co_await`, besides another routine, a `RoutineHandle` and a shared `AsyncOperation`.

struct NextFrame {};
/// Game time, and at least until the next frame.
struct Seconds {
    float count;
};
/// As `Seconds`, whatever the time scale.
struct UnscaledSeconds {
    float count;
};
/// After drawing.
struct EndOfFrame {};
struct PhysicsStep {};
/// Asked at once and then every frame.
struct Until {
    std::function<bool()> condition;
};

/// Refers to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : m_run(std::move(run)) {}

    bool IsRunning() const;
    /// Ends the routine and those nested in it, running their destructors. A routine that is executing right now
    /// ends at its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> m_run;
};

/// A frame-stepped function. Calling it only makes the routine; it runs once it is given to
/// `Component::StartRoutine` or awaited by another. An error ends it and is logged, and its waiter goes on.
///
/// Take arguments by value, and never write a routine as a capturing lambda: both would dangle at the first wait.
/// A routine that is a member of an engine object is never resumed after that object's destruction, whoever runs
/// it, so its `this` is always safe.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine() {
        if (m_frame) m_frame.destroy();
    }

    /// False once it has been handed on.
    explicit operator bool() const { return static_cast<bool>(m_frame); }

private:
    friend RoutineRun;

    std::coroutine_handle<promise_type> m_frame;
};

class Routine::promise_type {
public:
    struct Suspension {
        bool ready = false;

        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    promise_type() = default;
    template <std::derived_from<Object> Self>
    explicit promise_type(Self& self, const auto&...) : m_subject(const_cast<std::remove_const_t<Self>&>(self)) {
        m_hasSubject = true;
    }

    Routine get_return_object() {
        Routine routine;
        routine.m_frame = std::coroutine_handle<promise_type>::from_promise(*this);
        return routine;
    }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { m_error = std::current_exception(); }

    Suspension await_transform(NextFrame);
    Suspension await_transform(Seconds seconds);
    Suspension await_transform(UnscaledSeconds seconds);
    Suspension await_transform(EndOfFrame);
    Suspension await_transform(PhysicsStep);
    Suspension await_transform(Until until);
    Suspension await_transform(Routine nested);
    Suspension await_transform(const RoutineHandle& other);
    Suspension await_transform(std::shared_ptr<AsyncOperation> operation);

private:
    friend RoutineRun;

    RoutineRun* m_run = nullptr;
    Handle<Object> m_subject;
    bool m_hasSubject = false;
    std::exception_ptr m_error;
};

}  // namespace gamehost
