#pragma once

#include "base/Result.h"
#include "engine/scene/Object.h"

namespace gamehost {

/// The assets that need no bundle, for the scenes and for whatever else comes before the resource system: the
/// built-in content, and in front of it the game's own versions. Each is made once and stays. Main thread only.
class BuiltinAssets {
public:
    /// Gives the game's own file at a path such as "Scenes/boot.scene", if it has one. Called on any thread.
    static inline OptionalText (*ReadOverride)(const std::string& path) = nullptr;

    /// Any thread.
    static Result<std::string> ReadFile(const std::string& path);

    /// Gives a path to an asset that comes from no file.
    static void Provide(std::string path, Handle<Object> (*make)());

    /// An `AssetResolver`: empty when there is no such file. Throws for one that is bad or of another class.
    static Handle<Object> Find(std::string_view path, const ObjectClass& wanted);

    /// For a path such as "Assets/Prefabs/Game.prefab" that must be there; throws otherwise.
    template <class T>
    static Handle<T> Load(std::string_view path) {
        const Handle<Object> asset = Find(path, ClassOf<T>());
        if (!asset) throw Error("no built-in asset {0}", path);
        return Handle<T>::Unchecked(asset);
    }
};

}  // namespace gamehost
