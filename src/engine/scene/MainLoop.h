#pragma once

#include <functional>

namespace gamehost {

class Behaviour;

/// The frame. In order: the clocks advance; [Events]; posted actions, finished background work and scene loads;
/// [Input]; start steps; physics steps; frame steps; waiting routines and timed calls; [Update]; late frame steps;
/// deferred destruction; [Layout]; [Draw]; routines that wait for the end of the frame; [End]; the stored settings
/// are saved; memory is freed.
class MainLoop {
public:
    /// Where a service of the engine joins the frame.
    enum class Phase {
        Events,  ///< Also runs while the application is paused, when no frame does.
        Input,
        Update,
        Layout,
        Draw,
        End,
        Quit,      ///< Once, after the last frame, while the scenes still stand.
        Shutdown,  ///< Once, after every object is destroyed; the hook added last runs first.
    };

    /// For the rest of the process. Hooks of a phase run in the order of addition, each in its own guard.
    static void On(Phase phase, std::function<void()> hook);

    static void RunFrame();
    /// What is left of a frame while the application is paused.
    static void RunPaused();

    /// Both tell the behaviours when the state changes; a change of pause then saves the stored settings.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    static bool IsPaused();
    static bool IsFocused();

    /// Runs the quit steps, destroys every object, saves the stored settings and joins the workers.
    static void Shutdown();

private:
    static void TellBehaviours(const std::function<void(Behaviour&)>& step);
};

}  // namespace gamehost
