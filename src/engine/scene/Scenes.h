#pragma once

#include "base/Result.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/DataNode.h"
#include "engine/scene/EngineEvent.h"
#include "engine/scene/SceneObject.h"

namespace gamehost {

enum class LoadSceneMode {
    Single,  ///< In place of the loaded scenes.
    Additive,
};

/// One loading of a scene.
struct Scene {
    std::string name;
    int buildIndex = -1;
    int id = 0;

    bool operator==(const Scene&) const = default;
};

/// The loaded scenes. A load never takes effect in the middle of a frame, only at the beginning of a later one,
/// and a scene that cannot be read is logged and leaves the loaded ones alone.
class Scenes {
public:
    /// Where scenes come from.
    struct Source {
        /// By build index.
        std::vector<std::string> names;
        /// Gives the JSON text of the scene with that name. Called on any thread.
        std::function<Result<std::string>(const std::string& name)> read;
        AssetResolver findAsset;
    };
    static void SetSource(Source source);

    /// Takes effect at the next frame. Throws for a scene that the source does not list.
    static std::shared_ptr<AsyncOperation> Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Reads and parses on a worker.
    static std::shared_ptr<AsyncOperation> LoadAsync(std::string_view name,
                                                     LoadSceneMode mode = LoadSceneMode::Single);
    /// Throws for an index out of range.
    static std::string NameAt(int buildIndex);
    /// Whether the source lists a scene of that name.
    static bool Has(std::string_view name);

    /// The scene that new objects join: the last one loaded in place of the others.
    static Scene Active();
    static std::vector<Scene> Loaded();

    /// After the creation and enable steps of the scene's objects, before their start.
    static inline EngineAction<Scene, LoadSceneMode> SceneLoaded;
    static inline EngineAction<Scene> SceneUnloaded;
    /// The previous scene, then the new one.
    static inline EngineAction<Scene, Scene> ActiveSceneChanged;

    /// The objects without a parent, kept ones included, in order of creation.
    static std::vector<SceneObject*> TopObjects();

    /// The components of a class on all active objects.
    static std::vector<Handle<Component>> FindComponents(const ObjectClass& type);

    /// For the main loop: destroys every object, the youngest first.
    static void DestroyAll();

private:
    friend SceneObject;
    struct PendingLoad;

    static int ActiveId();
    static void AddTop(SceneObject& object);
    static void RemoveTop(const SceneObject& object);

    static void Activate(const PendingLoad& load, AsyncOperation& operation);
    static void DestroyTops(bool keptToo);
};

}  // namespace gamehost
