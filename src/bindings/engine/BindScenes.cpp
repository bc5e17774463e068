#include "bindings/engine/BindEngineEvent.h"
#include "engine/scene/Scenes.h"

namespace gamehost {

void BindScenes(Module& globals) {
    // Work that ends in a later frame; a routine waits for one by yielding it.
    globals
        .Class<AsyncOperation>("Engine.AsyncOperation")
        // Whether it has ended, well or not.
        .Getter<&AsyncOperation::IsDone>("IsDone")
        // How far it got, from 0 to 1.
        .Getter<&AsyncOperation::Progress>("Progress")
        // Why it failed; nil while it runs and after a success.
        .Getter<&AsyncOperation::FailureReason>("FailureReason")
        // Once, when it ends, with the operation.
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
    scenes
        .Struct<Scene>("Scene")
        // (other) Whether both are the same loading of a scene; a scene loaded again is another.
        .Method<[](const Scene& a, const Scene& b) { return a == b; }>("__eq")
        // The scene's name.
        .Getter<&Scene::name>("Name")
        // Its place among the scenes that the game lists, from 0; -1 for one that it does not list.
        .Getter<&Scene::buildIndex>("BuildIndex");

    // A load never takes effect in the middle of a frame, only at the beginning of a later one, and a scene that
    // cannot be read is logged, fails its operation and leaves the loaded ones alone.
    const Defaults single(LoadSceneMode::Single);
    scenes
        .Library("Scenes")
        // (name, mode) Loads the scene of that name at the next frame, in place of the loaded ones or beside them;
        // a name that the game does not list is an error.
        .Method<&Scenes::Load>("Load", single)
        // (index, mode) Loads the scene at that place in the game's list, as by its name; an index outside the
        // list is an error.
        .Method<[](int index, LoadSceneMode mode) { return Scenes::Load(Scenes::NameAt(index), mode); }>("Load",
                                                                                                         single)
        // (name, mode) Loads the scene of that name as `Load` does, reading it on a worker first.
        .Method<&Scenes::LoadAsync>("LoadAsync", single)
        // (index, mode) Loads the scene at that place in the game's list as `LoadAsync` does.
        .Method<[](int index, LoadSceneMode mode) { return Scenes::LoadAsync(Scenes::NameAt(index), mode); }>(
            "LoadAsync", single)
        // The scene that new objects join: the last one loaded in place of the others.
        .Getter<&Scenes::Active>("Active")
        // The loaded scenes, in the order they were loaded, the active one first.
        .Getter<&Scenes::Loaded>("Loaded")
        // With the scene and its mode, after the creation and enable steps of its objects, before their start.
        .Event<&Scenes::SceneLoaded>("SceneLoaded")
        // With each scene that a load in place of the others unloads.
        .Event<&Scenes::SceneUnloaded>("SceneUnloaded")
        // With the previous active scene, then the new one, when a load in place of the others takes effect.
        .Event<&Scenes::ActiveSceneChanged>("ActiveSceneChanged");
}

}  // namespace gamehost
