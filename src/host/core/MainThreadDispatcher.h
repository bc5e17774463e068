#pragma once

#include <deque>
#include <functional>

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// The hand-off from other threads to the main thread.
class MainThreadDispatcher : public Behaviour {
public:
    static Handle<MainThreadDispatcher> Instance() { return s_instance; }

    /// From any thread: runs the action at the next frame, in the order of posting and in its own guard. The
    /// queue outlives the component, since other threads go on posting during a reboot.
    static void Enqueue(std::function<void()> action);
    static bool InMainThread();

    /// A one-shot timer in game time. At most one fires a frame, the earliest first. Main thread only.
    void CreateTimer(float timeout, std::function<void()> action);

    void OnFrame() override;

private:
    struct TimerAction {
        double timeout;
        std::function<void()> action;
    };

    void OnCreate() override { s_instance = this; }

    static inline Handle<MainThreadDispatcher> s_instance;
    std::vector<std::function<void()>> m_actions;
    std::deque<TimerAction> m_timerActions;
};

}  // namespace gamehost
