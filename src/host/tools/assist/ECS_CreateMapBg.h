#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace gamehost {

/// The map test scene's loader: once the resources stand, it loads the map background under `map_parent` and
/// tells the scripts with "EVT_NINE_TEST_RESULT" ("CreateTemplate", "-1"), whether the load worked or not.
class ECS_CreateMapBg : public Behaviour {
public:
    /// A game's own background replaces the built-in one at this path.
    static constexpr std::string_view kMapBgPath = "Assets/UI/MapBg.prefab";

    static inline Handle<ECS_CreateMapBg> Instance;

    /// Destroys the loaded background, if any.
    void DestroyTemplate();

    void Describe(Fields& fields) override;
    void ListMethods(Methods& methods) override;

    Handle<Transform> map_parent;
    Handle<SceneObject> mapBg;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine LoadMapBg();
};

}  // namespace gamehost
