#pragma once

#include "base/Callback.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

class LogViewer;

/// The component of the main scene's root object: it brings up the host's managers.
class Launcher : public Behaviour {
public:
    /// Adds the managers. Filled by the wiring.
    static inline Action<Handle<Launcher>> StartStep;

    static Handle<Launcher> Instance() { return s_instance; }

    /// Loads the boot scene in place of all others, at the next frame.
    void Reboot();
    void BootProfiler(int) {}

    std::string GamePrefabPath = "Assets/Prefabs/Game.prefab";
    /// Kept for scripts.
    Handle<LogViewer> reporter;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;

    static inline Handle<Launcher> s_instance;
    bool m_rebooting = false;
};

}  // namespace gamehost
