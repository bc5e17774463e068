#include "engine/assets/BuiltinAssets.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/BuiltinContent.h"

namespace gamehost {
namespace {

Result<AssetFile> ReadAsset(const std::string& path) {
    const auto content = BuiltinAssets::ReadFile(path);
    if (!content) return Failure{content.Reason()};
    return AssetFile{ToBytes(*content), BuiltinAssets::ReadFile(path + std::string(kOptionsEnding)).ValueOr("")};
}

}  // namespace

Result<std::string> BuiltinAssets::ReadFile(const std::string& path) {
    if (OptionalText own = ReadOverride ? ReadOverride(path) : std::nullopt) return std::move(*own);
    const auto builtin = BuiltinContent::Find(path);
    if (!builtin) return Failure{builtin.Reason()};
    return std::string(*builtin);
}

Handle<Object> BuiltinAssets::Find(std::string_view path, const ObjectClass& wanted) {
    static AssetLibrary library(ReadAsset, Find);
    const std::string key(path);
    if (!library.IsLoaded(key) && !ReadFile(key)) return {};
    return *library.Load(key, wanted);
}

}  // namespace gamehost
