#include "host/tools/assist/ECS_CreateMapBg.h"

#include "engine/core/EngineLog.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Methods.h"
#include "engine/scene/SceneObject.h"
#include "host/core/EventManager.h"
#include "host/resources/PResourceManager.h"
#include "host/resources/ResourceManager.h"

namespace gamehost {

void ECS_CreateMapBg::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("map_parent", map_parent);
}

void ECS_CreateMapBg::ListMethods(Methods& methods) {
    Behaviour::ListMethods(methods);
    methods("DestroyTemplate", [this] { DestroyTemplate(); });
}

void ECS_CreateMapBg::OnCreate() {
    EngineLog::Info("ECS_CreateMapBg: created");
}

void ECS_CreateMapBg::OnStart() {
    EngineLog::Info("ECS_CreateMapBg: started");
    Instance = this;
    if (!mapBg) StartRoutine(LoadMapBg());
}

Routine ECS_CreateMapBg::LoadMapBg() {
    // A scene loaded beside the main one may start before the resource manager has been added.
    while (!ResourceManager::Instance() || ResourceManager::Instance()->IsInitializing()) co_await NextFrame{};
    mapBg = PResourceManager::LoadObject(kMapBgPath, map_parent).As<SceneObject>();
    EventManager::FireScriptEvent("EVT_NINE_TEST_RESULT", "CreateTemplate", "-1");
    if (mapBg) {
        EngineLog::Info("ECS_CreateMapBg: MapBg 加载成功===={0}", mapBg->Name());
    } else {
        EngineLog::Info("ECS_CreateMapBg: MapBg 加载失败==== null");
    }
}

void ECS_CreateMapBg::DestroyTemplate() {
    if (!mapBg) return;
    mapBg->Destroy();
    mapBg = nullptr;
    EngineLog::Info("ECS_CreateMapBg: MapBg 销毁成功====");
}

}  // namespace gamehost
