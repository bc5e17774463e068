#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// The component of the boot scene: it prepares the process and loads the main scene.
class LoadRoot : public Behaviour {
public:
    std::vector<Handle<SceneObject>> OverseaNoNeedGoArr;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(LoadMainScene()); }

    Routine LoadMainScene();
};

}  // namespace gamehost
