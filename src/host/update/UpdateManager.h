#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Takes the boot from the main scene to the game object.
class UpdateManager : public Behaviour {
public:
    static Handle<UpdateManager> Instance() { return s_instance; }

    /// The reboot that keeps the main scene: a fresh script state and a new game object.
    void BootGame() { StartRoutine(BootGameInCo(true)); }

    std::string GamePrefabPath = "Assets/Prefabs/Game.prefab";

private:
    void OnCreate() override { s_instance = this; }
    void OnStart() override { StartRoutine(Start()); }

    Routine Start();
    /// Clears stale patches and opens the asset packs.
    Routine OpenInstalledContent();

    Routine BootGameInCo(bool reboot);
    Routine ReplaceScriptHost();
    Routine LoadGameObject();

    static inline Handle<UpdateManager> s_instance;
};

}  // namespace gamehost
