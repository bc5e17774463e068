/*
 * Opens bundles, keeps the list of open ones and loads assets from them, following references from
 * one bundle to another. The asynchronous forms work in two parts: a first function reads and
 * decodes, and returns a second one that changes shared state, namely the list or a bundle's
 * library. Bundles enter the list in Adopt and leave it in OnDestroy.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>

#include "engine/assets/BuiltinAssets.h"
#include "engine/assets/Package.h"
#include "engine/core/EngineLog.h"

namespace gamehost {
namespace {

/// In the order of opening.
std::vector<Handle<AssetBundle>> openBundles;

Result<BundleFile> ReadDirectory(const std::string& path, std::uint32_t crc, std::uint64_t offset) {
    // The offset is counted within the range found here, whether that is a packaged file or a file
    // of its own.
    const OptionalText packaged = Package::NameIn(path);
    const auto range = packaged ? Package::Locate(*packaged) : FileRange::Open(path);
    return range ? BundleFile::Open(range->Skip(offset), crc) : Failure{range.Reason()};
}

}  // namespace

Handle<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::uint32_t crc, std::uint64_t offset) {
    return Adopt(ReadDirectory(path, crc, offset)).ValueOr({}).As<AssetBundle>();
}

std::shared_ptr<AssetOperation> AssetBundle::LoadFromFileAsync(const std::string& path, std::uint32_t crc,
                                                               std::uint64_t offset) {
    return AssetOperation::Start([=] { return std::bind_front(Adopt, ReadDirectory(path, crc, offset)); });
}

Handle<AssetBundle> AssetBundle::Open(const FileRange& range, std::uint32_t crc) {
    return Adopt(BundleFile::Open(range, crc)).ValueOr({}).As<AssetBundle>();
}

std::shared_ptr<AssetOperation> AssetBundle::OpenAsync(const FileRange& range, std::uint32_t crc) {
    return AssetOperation::Start([=] { return std::bind_front(Adopt, BundleFile::Open(range, crc)); });
}

Result<Handle<Object>> AssetBundle::Adopt(Result<BundleFile> file) {
    if (file) return openBundles.emplace_back(New<AssetBundle>(std::move(*file)));
    EngineLog::Error("Cannot open the bundle {0}", file.Reason());
    return Failure{file.Reason()};
}

// The library's reader shares ownership of the file, whereas references are followed through a
// plain pointer to this bundle. The reader is made from m_file, so m_file has to stay declared
// before m_assets.
AssetBundle::AssetBundle(BundleFile file)
    : m_file(std::make_shared<BundleFile>(std::move(file))),
      m_assets(std::bind_front(&BundleFile::Read, m_file), std::bind_front(&AssetBundle::FollowReference, this)) {}

Handle<Object> AssetBundle::LoadAsset(const std::string& path, const ObjectClass* type) {
    return Load(path, type, nullptr).ValueOr({});
}

std::shared_ptr<AssetOperation> AssetBundle::LoadAssetAsync(const std::string& path, const ObjectClass* type) {
    const bool mustRead = !m_assets.IsLoaded(path);
    // The shared file can still be read if the bundle is unloaded in the meantime; the handle
    // tells the second part whether there is still a bundle to load into.
    return AssetOperation::Start([=, bundle = Handle<AssetBundle>(this), file = m_file] {
        std::optional<Result<AssetLibrary::Decoded>> decoded;
        if (mustRead) decoded = AssetLibrary::Decode(path, file->Read(path));
        return [=] {
            if (!bundle) return Result<Handle<Object>>(Fail("{0}: its bundle was unloaded", path));
            return bundle->Load(path, type, decoded ? &*decoded : nullptr);
        };
    });
}

Result<Handle<Object>> AssetBundle::Load(const std::string& path, const ObjectClass* type,
                                         const Result<AssetLibrary::Decoded>* decoded) {
    // This returns ahead of the log call below, which is what keeps a request for an absent path
    // silent.
    if (!Contains(path)) return Fail("{0} is not in the bundle", path);
    auto asset = decoded && !*decoded
                     ? Failure{decoded->Reason()}
                     : m_assets.Load(path, type ? *type : ClassOf<Object>(), decoded ? &**decoded : nullptr);
    if (!asset) EngineLog::Error("Cannot load the asset {0}", asset.Reason());
    return asset;
}

Handle<Object> AssetBundle::FollowReference(std::string_view path, const ObjectClass& wanted) {
    if (Contains(path)) return *m_assets.Load(std::string(path), wanted);
    // The bundle opened first wins. As it contains the path, the call on it ends in its own
    // library, which then keeps the asset.
    const auto holder =
        std::ranges::find_if(openBundles, [&](const auto& other) { return other->Contains(path); });
    return holder != openBundles.end() ? (*holder)->FollowReference(path, wanted)
                                       : BuiltinAssets::Find(path, wanted);
}

void AssetBundle::Unload(bool withAssets) {
    // The assets go first, while the library that keeps track of them still exists.
    if (withAssets) m_assets.DestroyAll();
    DestroyNow();
}

void AssetBundle::OnDestroy() {
    std::erase(openBundles, Handle<AssetBundle>(this));
}

}  // namespace gamehost
