#pragma once

#include <functional>
#include <vector>

#include "base/Bytes.h"
#include "base/Format.h"
#include "engine/core/Math.h"
#include "engine/input/KeyEvent.h"
#include "engine/scene/Transform.h"

namespace gamehost {

namespace lua {
class Table;
class Value;
}  // namespace lua

/// The toolbox of scripts. Whatever goes wrong is thrown, unless a member says otherwise. Main thread only.
class Util {
public:
    class GitBashExecutor;

    /// While this file exists, its text is the value of the argument "-tag".
    static constexpr std::string_view FORCE_TAG_FILR = "./force_tag.txt";

    /// Gives the names of the scripts in a script folder. Filled by the wiring.
    static inline std::function<std::vector<std::string>(const std::string& folder)> ListScriptsStep;

    // Numbers. The conversions take a number or a numeric text, and round halves to even.
    static int Int(const lua::Value& o);
    static std::int64_t Long(const lua::Value& o);
    /// To two decimal places.
    static double Float(const lua::Value& o);
    /// Both ends count.
    static float Random(float min, float max);
    /// `max` is left out.
    static int Random(int min, int max);
    /// What follows the last "_".
    static std::string_view Uid(std::string_view uid) { return uid.substr(uid.rfind('_') + 1); }
    /// Milliseconds since 1970 began, in UTC.
    static std::int64_t GetTime();

    // Between space and its ground plane (x, z).
    static Vector2 Vec3ToVec2(Vector3 vec) { return {vec.x, vec.z}; }
    static Vector3 Vec2ToVec3(Vector2 vec) { return {vec.x, 0, vec.y}; }
    /// `threshold` is a squared distance.
    static bool InPosition(Vector2 pos2d, Vector3 pos3d, float threshold);

    // The scene tree. A `subnode` is a name or a path of names.
    static Handle<SceneObject> Child(const SceneObject& go, std::string_view subnode) {
        return go.FindChild(subnode);
    }
    /// Below the object's parent; a top object has no peers.
    static Handle<SceneObject> Peer(const SceneObject& go, std::string_view subnode);
    static void ClearChild(const Transform* go);
    /// Nothing unless `child` is `top` or lies below it.
    static OptionalText GetSceneObjectPath(const Transform* child, const Transform* top);

    /// A new component in place of those of its class.
    template <class T>
    static Handle<T> Add(SceneObject* go) {
        if (!go) return {};
        for (const Handle<T>& old : go->GetComponents<T>()) old->Destroy();
        return go->AddComponent<T>();
    }
    template <class T>
    static Handle<T> Get(const SceneObject* go, std::string_view subnode) {
        const Handle<SceneObject> target = go ? Child(*go, subnode) : nullptr;
        return target ? target->GetComponent<T>() : nullptr;
    }

    // Files. See `FolderTree` for the operations on whole folders.
    static std::string md5(ByteView data);
    static std::string md5file(const std::string& file);
    static std::string GetFileText(const std::string& path);
    /// 0 for a missing file. A double, which scripts can calculate with and which is exact for any real file.
    static double GetFileLength(const std::string& path);
    /// Appends the paths that the list does not hold yet.
    static void GetAllFileInDirectory(const std::string& directory, const lua::Table& allfiles);
    static void DirectoryCopy(const std::string& sourceDirName, const std::string& destDirName, bool overWrite,
                              const OptionalText& except);
    static void DeleteDirectory(const std::string& path);
    /// The persistent data folder when none is given.
    static void PrintFiles(const OptionalText& directory);
    static std::vector<std::string> GetLuaFiles(std::string_view dir);

    // Paths. An absolute `path` is left as it is.
    static std::string GetWWWStreamingAssetPath(std::string_view path);
    static std::string GetWWWPersisAssetPath(std::string_view path);
    static std::string GetLoadStreamingAssetPath(std::string_view path);

    // The surroundings.
    /// The setting "bundle_id".
    static std::string GetBundleId();
    static bool NetAvailable();
    static bool IsWifi();
    /// The argument after `name` among those for the scripts.
    static OptionalText GetCommandlineArg(std::string_view name);
    /// Runs a program to its end, without a shell, and gives its standard output. A malformed command is logged
    /// and gives nothing; see `SplitCommand`.
    static OptionalText RunCmd(std::string_view cmd, const OptionalText& workingDirectory);

    // Input. Keys are only ever down inside a GUI pass.
    static bool KeyDownInThisFrame(std::string_view key);
    static bool KeyDownInThisFrame(KeyCode keycode);
    /// Where the main camera sees a collider under the mouse; the origin without a hit or a main camera.
    static Vector3 GetMouseHitPosition(int layerMask);
    /// Throws without a main camera.
    static Handle<SceneObject> GetMouseHitObject(int layerMask);

    // The scripts.
    static void CallMethod(std::string_view module, std::string_view func, const std::vector<lua::Value>& args);
    static void ThrowError(std::string_view fmt, const std::vector<lua::Value>& args);
    /// Kept for scripts that call it.
    static void ClearMemory() {}
};

}  // namespace gamehost
