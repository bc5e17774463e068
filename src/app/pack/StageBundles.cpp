#include <algorithm>

#include "app/pack/Staging.h"
#include "base/Json.h"
#include "host/resources/AssetBundleEncryption.h"
#include "host/resources/LuaEncryption.h"
#include "host/resources/ZipFileLst.h"

namespace gamehost {
namespace {

struct Bundle {
    int index = 0;
    /// Paths in the content folder.
    std::vector<std::string> files;
    /// The bundles that its files refer to.
    std::set<const Bundle*> needs;
};

/// By name.
using Bundles = std::map<std::string, Bundle>;

/// "Assets/UI/Bag.prefab" lies in "Assets/UI.bundle", and "Lua/ui/bag.lua" in "lua/ui.bundle".
std::string BundleNameOf(const std::string& path) {
    std::string name = path.substr(0, path.rfind('/')) + ".bundle";
    if (name.starts_with("Lua")) name.front() = 'l';
    return name;
}

Bundles Plan(const ContentFolder& content) {
    Bundles bundles;
    const std::vector<std::string> assets = content.Assets();
    for (const std::string& path : assets) bundles[BundleNameOf(path)].files.push_back(path);
    for (const std::string& path : content.List("Lua/"))
        if (path.ends_with(".lua")) bundles[BundleNameOf(path)].files.push_back(path);
    for (int index = 0; auto& [name, bundle] : bundles) bundle.index = index++;

    for (const std::string& path : assets) {
        for (const std::string& other : content.ReferencesOf(path))
            bundles.at(BundleNameOf(path)).needs.insert(&bundles.at(BundleNameOf(other)));
    }
    return bundles;
}

/// The loader follows no list further, so each one holds the indirect needs too.
json::array AllNeeds(const Bundle& bundle) {
    std::set<int> indexes;
    for (std::vector open{&bundle}; !open.empty();) {
        const Bundle* next = open.back();
        open.pop_back();
        for (const Bundle* needed : next->needs)
            if (needed != &bundle && indexes.insert(needed->index).second) open.push_back(needed);
    }
    return json::array(indexes.begin(), indexes.end());
}

BundleFile::Files ReadAssets(const ContentFolder& content, const Bundle& bundle) {
    BundleFile::Files files;
    for (const std::string& path : bundle.files) files[path] = content.ReadAsset(path);
    return files;
}

BundleFile::Files ReadScripts(const ContentFolder& content, const Bundle& bundle, std::string_view width) {
    BundleFile::Files files;
    for (const std::string& path : bundle.files) {
        const std::string asset = Format("Assets/Media/{0}{1}.bytes", width, path.substr(path.find('/')));
        files[asset].content = LuaEncryption::Encrypt(content.Read(path));
    }
    return files;
}

void CheckScriptKey() {
    const std::string key = LuaEncryption::KEY();
    if (key.size() != 3 || !std::ranges::all_of(key, [](char letter) { return letter >= ' ' && letter <= '~'; }))
        throw Error("the setting \"{0}\" must be three ASCII characters", LuaEncryption::kKeySetting);
}

}  // namespace

std::string StageBundles(const ContentFolder& content, const fs::path& stage) {
    CheckScriptKey();
    json::object assets;
    json::array infos;
    for (const auto& [name, bundle] : Plan(content)) {
        const auto write = [&](std::string_view folder, const BundleFile::Files& files) {
            for (const auto& [path, file] : files)
                if (!assets.emplace(path, bundle.index).second) throw Error("{0}: a script has this path", path);
            StageBundle(stage / folder / name, files);
        };
        if (name.starts_with("lua")) {
            for (const auto width : {kLua64Pack.folder, kLua32Pack.folder})
                write(width, ReadScripts(content, bundle, width));
        } else {
            write(kAssetPack.folder, ReadAssets(content, bundle));
        }
        infos.push_back({{"name", name}, {"id", bundle.index}, {"deps", AllNeeds(bundle)}});
    }
    return ToJson(json::object{{"Assets", std::move(assets)}, {"Bundles", std::move(infos)}});
}

void StageBundle(const fs::path& path, const BundleFile::Files& files) {
    StageFile(path, AssetBundleEncryption::WithHead(BundleFile::Write(files)));
}

}  // namespace gamehost
