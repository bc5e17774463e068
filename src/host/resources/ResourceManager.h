#pragma once

#include "base/Callback.h"
#include "base/Format.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Ties `PResourceManager` to the main scene: it starts it for the boot, ticks it, and shuts it down. It also
/// reads the texts that a patch may replace. A file's name is relative to the persistent data folder and to the
/// packaged files.
class ResourceManager : public Behaviour {
public:
    struct ReadResult {
        OptionalText text;
        /// Whether the text came from the packaged files.
        bool isStreamingAsset = false;
    };

    /// For a game's own host code; the host itself fills none.
    template <class T>
    struct AssetLoadResult {
        bool success = false;
        Handle<T> asset;
        Action<float> progressCallback;
    };

    /// What the update tip says when the boot cannot go on.
    static constexpr const char* kBootErrorTip = "启动过程发生错误\n是否删除所有补丁修复？";

    static Handle<ResourceManager> Instance() { return s_instance; }

    /// For the updater's boot.
    Routine AutoUpdateInitialize();
    /// For the game's boot. Shows the update tip when the manifest cannot be read.
    Routine Initialize();
    Routine WaitUntilInitilized();
    bool IsInitializing() const { return m_isInitializing; }
    bool UseAssetBundle() const { return true; }

    void UnloadAllAssetbundles(bool unloadAll);

    /// Blocks for up to 5 s. -1 when the server gives no length, and after an error.
    float GetFileSizeWithUrl(const std::string& url);
    const std::string& GetLastError() const { return m_lastError; }

    /// Empty when there is no such file or it cannot be read.
    static std::string ReadTextFromPersistOrStreamingAssetSync(std::string_view fileName);
    /// Leaves the result alone when neither file can be read.
    static Routine ReadTextFromPersistOrStreamingAsset(std::string fileName, std::shared_ptr<ReadResult> result);
    /// Calls back at once; with nothing when the file cannot be read.
    static void ReadFileFromPersistentPathSync(std::string_view fileName, const Action<OptionalText>& callback);

    void OnFrame() override;

private:
    void OnCreate() override { s_instance = this; }
    void OnDestroy() override { UnloadAllAssetbundles(false); }

    static inline Handle<ResourceManager> s_instance;
    bool m_isInitializing = true;
    std::string m_lastError;
};

}  // namespace gamehost
