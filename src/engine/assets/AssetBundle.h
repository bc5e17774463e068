#pragma once

#include "engine/assets/AssetOperation.h"
#include "engine/assets/BundleFile.h"

namespace gamehost {

/// An open bundle. It stays open, and keeps the assets that were loaded from it, until it is unloaded. An asset's
/// references lead into its own bundle, then into the other open ones, then to the built-in assets. Whatever is
/// damaged is logged as an error and gives an empty handle.
class AssetBundle : public Asset {
public:
    /// The bundle begins `offset` bytes into the file, which may be a packaged one; see `Package::NameIn`.
    static Handle<AssetBundle> LoadFromFile(const std::string& path, std::uint32_t crc = 0,
                                            std::uint64_t offset = 0);
    static std::shared_ptr<AssetOperation> LoadFromFileAsync(const std::string& path, std::uint32_t crc = 0,
                                                             std::uint64_t offset = 0);
    /// The bundle begins where the range does.
    static Handle<AssetBundle> Open(const FileRange& range, std::uint32_t crc = 0);
    static std::shared_ptr<AssetOperation> OpenAsync(const FileRange& range, std::uint32_t crc = 0);

    explicit AssetBundle(BundleFile file);

    bool Contains(std::string_view path) const { return m_file->Contains(path); }
    std::vector<std::string> GetAllAssetNames() const { return m_file->Paths(); }

    /// Without a class, as whatever the file is. Empty, without a log entry, for a path that is not in the bundle.
    Handle<Object> LoadAsset(const std::string& path, const ObjectClass* type = nullptr);
    std::shared_ptr<AssetOperation> LoadAssetAsync(const std::string& path, const ObjectClass* type = nullptr);

    /// Closes the bundle. Its assets are destroyed too, or else live on for as long as they are held.
    void Unload(bool withAssets);

private:
    static Result<Handle<Object>> Adopt(Result<BundleFile> file);
    Result<Handle<Object>> Load(const std::string& path, const ObjectClass* type,
                                const Result<AssetLibrary::Decoded>* decoded);
    Handle<Object> FollowReference(std::string_view path, const ObjectClass& wanted);
    void OnDestroy() override;

    std::shared_ptr<const BundleFile> m_file;
    AssetLibrary m_assets;
};

}  // namespace gamehost
