/*
 * Looks a path up among the provided makers, then in a library over the game's own files and the
 * built-in content. That library resolves references through Find itself, so they may lead to any
 * of the three.
 */
#include "engine/assets/BuiltinAssets.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/BuiltinContent.h"

namespace gamehost {
namespace {

std::unordered_map<std::string, Handle<Object> (*)()> provided;

Result<AssetFile> ReadAsset(const std::string& path) {
    const auto content = BuiltinAssets::ReadFile(path);
    if (!content) return Failure{content.Reason()};
    // The side file is looked up on its own, so the game's content can be paired with built-in
    // options.
    return AssetFile{ToBytes(*content), BuiltinAssets::ReadFile(path + std::string(kOptionsEnding)).ValueOr("")};
}

}  // namespace

Result<std::string> BuiltinAssets::ReadFile(const std::string& path) {
    if (OptionalText own = ReadOverride ? ReadOverride(path) : std::nullopt) return std::move(*own);
    const auto builtin = BuiltinContent::Find(path);
    if (!builtin) return Failure{builtin.Reason()};
    return std::string(*builtin);
}

void BuiltinAssets::Provide(std::string path, Handle<Object> (*make)()) {
    provided[std::move(path)] = make;
}

Handle<Object> BuiltinAssets::Find(std::string_view path, const ObjectClass& wanted) {
    static AssetLibrary library(ReadAsset, Find);
    const std::string key(path);
    if (const auto maker = provided.find(key); maker != provided.end()) return maker->second();
    // A missing file gives an empty handle here; past this line a failed load throws.
    if (!library.IsLoaded(key) && !ReadFile(key)) return {};
    return *library.Load(key, wanted);
}

}  // namespace gamehost
