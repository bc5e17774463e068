/*
 * Turns the manifest's JSON into lookups from an asset's path to a bundle index, from there to the
 * bundle, and from a script folder to its scripts. `Parse` fills everything once and the other
 * public methods only read. Copies of a manifest share the path tables. Pointers that the lookups
 * return last only as long as the manifest they came from.
 */
#include "host/resources/AssetsManifest.h"

#include <boost/unordered/unordered_flat_map.hpp>

#include "base/Json.h"
#include "base/Text.h"
#include "engine/scene/DataNode.h"
#include "host/core/LuaUtil.h"
#include "host/resources/PathUtil.h"
#include "host/resources/VersionManager.h"

namespace gamehost {
namespace {

AssetsManifest::BundleInfo ReadBundle(const DataNode& node) {
    AssetsManifest::BundleInfo bundle{std::string(node["name"].AsText())};
    const auto deps = node.Find("deps");
    // A missing or null list stays unset, which callers can tell from an empty one.
    if (!deps || deps->IsNull()) return bundle;
    bundle.deps.emplace();
    for (const DataNode& index : deps->Items())
        bundle.deps->push_back(static_cast<int>(index.AsInteger(INT32_MIN, INT32_MAX)));
    return bundle;
}

}  // namespace

// The views in the second table point at keys of the first, so `assets` must not change once that
// table is being filled.
struct AssetsManifest::Paths {
    /// From a path to its bundle's index, just as it was parsed.
    json::object assets;
    /// Points into `assets`.
    boost::unordered_flat_map<std::string, std::string_view> lowerToAsset;
};

AssetsManifest AssetsManifest::Parse(std::string_view text, std::string_view scriptRoot) {
    json::value parsed = *ParseJson(text);
    const DataSource source{std::string(VersionManager::ASSET_VERSION_FILE)};
    const DataNode root(parsed, source);
    if (!root["Assets"].IsRecord()) root["Assets"].Reject("expected a record");

    AssetsManifest manifest;
    for (const DataNode& node : root["Bundles"].Items()) {
        // Taken before the append, so the first bundle gets 0. When a name occurs twice, as in a,
        // b, a, the name leads to 2 while index 0 still works.
        const int index = static_cast<int>(manifest.m_bundles.size());
        manifest.m_bundleName2Idx[manifest.m_bundles.emplace_back(ReadBundle(node)).name] = index;
    }

    // Moves the record out of `parsed` before any view is taken; after this `root` serves only for
    // error texts.
    manifest.m_paths = std::make_shared<Paths>(Paths{std::move(parsed.at("Assets").get_object())});
    manifest.m_paths->lowerToAsset.reserve(manifest.m_paths->assets.size());
    for (const auto& asset : manifest.m_paths->assets) {
        // Checked here once, so that `BundleIndexOf` can read and narrow the number without a
        // test. Whether such a bundle exists is left to `BundleAt`.
        const std::int64_t* index = asset.value().if_int64();
        if (!index || !std::in_range<int>(*index))
            root.Reject("{0} has no bundle index", std::string(asset.key()));
        manifest.IndexAsset(asset.key(), scriptRoot);
    }
    return manifest;
}

void AssetsManifest::IndexAsset(std::string_view path, std::string_view scriptRoot) {
    // Of paths that differ only in case the first one wins; the others are still found by their
    // exact spelling, which `ResolvePath` tries first.
    m_paths->lowerToAsset.try_emplace(ToLower(path), path);

    // With the folder "ui", a path ending in "/Foo.lua.bytes" is listed as "ui/Foo".
    if (const OptionalText folder = LuaUtil::GetLuaDir(path, scriptRoot))
        m_luaFileSystem[*folder].push_back(*folder + "/" + PathUtil::GetFileName(Replace(path, ".lua.bytes", "")));
}

std::vector<std::string> AssetsManifest::AssetsIn(std::string_view folder, std::string_view ending) const {
    std::vector<std::string> paths;
    if (!m_paths) return paths;
    for (const auto& asset : m_paths->assets) {
        const std::string_view path = asset.key();
        if (path.starts_with(folder) && path.ends_with(ending)) paths.emplace_back(path);
    }
    return paths;
}

std::string AssetsManifest::ResolvePath(std::string_view path) const {
    if (!m_paths || BundleIndexOf(path)) return std::string(path);
    const auto written = m_paths->lowerToAsset.find(ToLower(path));
    return std::string(written == m_paths->lowerToAsset.end() ? path : written->second);
}

std::optional<int> AssetsManifest::BundleIndexOf(std::string_view path) const {
    const json::value* index = m_paths ? m_paths->assets.if_contains(path) : nullptr;
    return index ? std::optional(static_cast<int>(index->get_int64())) : std::nullopt;
}

const AssetsManifest::BundleInfo* AssetsManifest::BundleAt(int index) const {
    return index >= 0 && index < std::ssize(m_bundles) ? &m_bundles[index] : nullptr;
}

const AssetsManifest::BundleInfo* AssetsManifest::FindBundle(const std::string& name) const {
    const auto index = m_bundleName2Idx.find(name);
    return index == m_bundleName2Idx.end() ? nullptr : BundleAt(index->second);
}

const std::vector<std::string>* AssetsManifest::LuaFiles(const std::string& folder) const {
    const auto files = m_luaFileSystem.find(folder);
    return files == m_luaFileSystem.end() ? nullptr : &files->second;
}

}  // namespace gamehost
