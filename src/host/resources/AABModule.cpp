#include "host/resources/AABModule.h"

#include <unordered_map>

#include "base/Files.h"
#include "engine/assets/Package.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Folders.h"
#include "host/resources/AssetBundleEncryption.h"

namespace gamehost {
namespace {

/// Where each bundle file lies, head included.
using Places = std::unordered_map<std::string, FileRange>;

Places assetPlaces;
Places luaPlaces;

bool IsScripts(std::string_view name) {
    return name.starts_with("Lua");
}

Places ReadPlaces(const AssetPackLayout& layout) {
    const auto index = AABModule::ReadIndex(layout);
    const auto location = AABModule::Locate(layout);
    Places places;
    if (!index || !location) return places;
    for (const ZipFileInfo& file : index->content) {
        const auto place = location->Slice(file.offset, file.size);
        if (place) {
            places.emplace(Format("{0}/{1}", layout.folder, file.name), *place);
        } else {
            EngineLog::Error("{0}: {1} lies outside its pack", layout.indexFile, file.name);
        }
    }
    return places;
}

std::optional<FileRange> FindBundle(const Places& places, const std::string& name, std::string_view reader) {
    if (const auto place = places.find(name); place != places.end())
        return place->second.Skip(AssetBundleEncryption::GetHeadOffset());
    EngineLog::Error("{0} 找不到资源信息：{1}", reader, name);
    return std::nullopt;
}

}  // namespace

Routine AABModule::RequestPack(AssetPackLayout layout) {
    const auto request = AssetPackRequest::Retrieve(layout.pack);
    co_await request;
    mDicPlayRequests[std::string(layout.pack)] = request;
}

std::optional<FileRange> AABModule::Locate(const AssetPackLayout& layout) {
    const auto request = mDicPlayRequests.find(layout.pack);
    return request == mDicPlayRequests.end() ? std::nullopt : request->second->GetAssetLocation(layout.packedFile);
}

std::optional<ZipFileLst> AABModule::ReadIndex(const AssetPackLayout& layout) {
    const auto bytes = Package::Read(layout.indexFile);
    auto index = bytes ? ZipFileLst::Parse(AsText(*bytes), layout.indexFile) : Failure{bytes.Reason()};
    if (index) return std::move(*index);

    const int code = Package::Contains(layout.indexFile) ? 200 : 404;
    if (IsScripts(layout.folder)) {
        EngineLog::Error("Fail to read version [{0}] {1}/{2}", Folders::Packaged / layout.indexFile, code,
                         index.Reason());
    } else {
        EngineLog::Error("Fail to read version {0}/{1}", code, index.Reason());
    }
    return std::nullopt;
}

void AABModule::LoadAssetBundlesConfig() {
    assetPlaces = ReadPlaces(kAssetPack);
    // Only a convenience for scripts that write patches, so a failure stops nothing.
    std::error_code ignored;
    fs::create_directories(Folders::Persistent / kAssetPack.folder, ignored);
}

void AABModule::LoadLuaBundlesConfig(bool x64) {
    luaPlaces = ReadPlaces(x64 ? kLua64Pack : kLua32Pack);
}

bool AABModule::IsFileExists(const std::string& assetName) {
    return IsScripts(assetName) ? IsExistLuaAsset(assetName) : assetPlaces.contains(assetName);
}

bool AABModule::IsExistLuaAsset(const std::string& assetName) {
    return luaPlaces.contains(assetName);
}

Handle<AssetBundle> AABModule::ReadAssetBundleFromAAB(const std::string& assetName) {
    if (IsScripts(assetName)) return ReadLuaBundleFromAAB(assetName);
    const auto range = FindBundle(assetPlaces, assetName, "ReadAssetBundleFromAAB");
    return range ? AssetBundle::Open(*range) : nullptr;
}

Handle<AssetBundle> AABModule::ReadLuaBundleFromAAB(const std::string& assetName) {
    const auto range = FindBundle(luaPlaces, assetName, "ReadLuaBundleFromAAB");
    return range ? AssetBundle::Open(*range) : nullptr;
}

std::shared_ptr<AssetOperation> AABModule::ReadAssetBundleCreateFromAAB(const std::string& assetName) {
    const Places& places = IsScripts(assetName) ? luaPlaces : assetPlaces;
    const auto range = FindBundle(places, assetName, "ReadAssetBundleCreateFromAAB");
    return range ? AssetBundle::OpenAsync(*range) : nullptr;
}

}  // namespace gamehost
