#pragma once

#include "base/Callback.h"
#include "base/Format.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

class Canvas;

/// The component of the game object: it boots the scripts and tells them what happens to the application.
class Game : public Behaviour {
public:
    // Filled by the wiring.
    static inline Action<Handle<SceneObject>> AddManagersStep;
    static inline Action<bool> PauseStep;
    static inline Action<> FocusGainedStep;
    static inline Action<> QuitStep;
    static inline Action<> DestroyStep;
    static inline Action<> RebootStep;

    static inline Handle<Game> Instance;

    /// Starts again from the boot scene, at the next frame.
    static void ResetGame();
    /// Whether scripts run without a game object, as the updater does.
    static bool StartupForTest() { return !Instance; }
    /// The first IPv4 address of this device's host name, or the empty text.
    static std::string LocalIP();

    // Both throw while there is no game object.
    static SceneObject& MainCanvas();
    static Handle<Transform> EntityRoot();

    // Settings that scripts leave for the host and for the next boot. They last as long as the process.
    static void SetConfig(const std::string& key, OptionalText value);
    static void DelConfig(const std::string& key);
    static OptionalText GetConfig(const std::string& key);

    /// Shows or hides the objects that an overseas build leaves out.
    static void ApplyOverseaVersion(std::vector<Handle<SceneObject>> objects);

    float FrameTime() const { return m_frameTime; }

    OptionalText BootScript = "Boot.lua";
    /// The parent of the windows that are opened in the background.
    Handle<gamehost::Canvas> Canvas;
    std::vector<Handle<SceneObject>> OverseaNoNeedGoArr;
    /// Raised every frame with the frame time.
    Action<float> UpdateEvent;

    // Kept for scripts.
    Handle<SceneObject> ConsolePrefab;
    Handle<SceneObject> Win32Console;

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    void OnCreate() override;
    void OnStart() override;
    /// Boots the scripts and calls "Main".
    Routine Boot();
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;
    void OnDestroy() override { DestroyStep(); }

    float m_frameTime = 0;
};

}  // namespace gamehost
