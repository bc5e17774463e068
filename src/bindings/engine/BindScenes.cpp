#include "bindings/engine/BindEngineEvent.h"
#include "engine/scene/Scenes.h"

namespace gamehost {

void BindScenes(Module& globals) {
    globals.Class<AsyncOperation>("Engine.AsyncOperation")
        .Getter<&AsyncOperation::IsDone>("IsDone")
        .Getter<&AsyncOperation::Progress>("Progress")
        .Getter<&AsyncOperation::FailureReason>("FailureReason")
        .Event<&AsyncOperation::Completed>("Completed");

    const Module events = globals.Open("Engine.Events");
    BindEngineEvent<EngineEvent<>>(events, "EngineEvent");
    BindEngineEvent<EngineEvent<bool>>(events, "EngineEvent_bool");
    BindEngineEvent<EngineEvent<int>>(events, "EngineEvent_int");
    BindEngineEvent<EngineEvent<float>>(events, "EngineEvent_float");
    BindEngineEvent<EngineEvent<OptionalText>>(events, "EngineEvent_string");
    BindEngineEvent<EngineEvent<Vector2>>(events, "EngineEvent_Engine_Vector2");

    const Module scenes = globals.Open("Engine.SceneManagement");
    scenes.Enum<LoadSceneMode>("LoadSceneMode");
    scenes.Struct<Scene>("Scene")
        .Method<[](const Scene& a, const Scene& b) { return a == b; }>("__eq")
        .Getter<&Scene::name>("Name")
        .Getter<&Scene::buildIndex>("BuildIndex");

    const Defaults single(LoadSceneMode::Single);
    scenes.Library("Scenes")
        .Method<&Scenes::Load>("Load", single)
        .Method<[](int index, LoadSceneMode mode) { return Scenes::Load(Scenes::NameAt(index), mode); }>("Load",
                                                                                                         single)
        .Method<&Scenes::LoadAsync>("LoadAsync", single)
        .Method<[](int index, LoadSceneMode mode) { return Scenes::LoadAsync(Scenes::NameAt(index), mode); }>(
            "LoadAsync", single)
        .Getter<&Scenes::Active>("Active")
        .Getter<&Scenes::Loaded>("Loaded")
        .Event<&Scenes::SceneLoaded>("SceneLoaded")
        .Event<&Scenes::SceneUnloaded>("SceneUnloaded")
        .Event<&Scenes::ActiveSceneChanged>("ActiveSceneChanged");
}

}  // namespace gamehost
