#include "app/pack/Staging.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/assets/Package.h"
#include "engine/core/BuiltinContent.h"
#include "host/resources/LuaEncryption.h"
#include "host/resources/ZipFileLst.h"

namespace gamehost {
namespace {

/// The scripts can only be read with the key that scrambled them, wherever that came from.
void StageSettings(const ContentFolder& content, const fs::path& hostFolder) {
    const std::string file(ContentFolder::kSettingsFile);
    json::object settings;
    if (content.Contains(file))
        settings = ParseJson(AsText(content.Read(file)), JsonDialect::Authored)->as_object();
    settings.erase("login_word");
    settings[LuaEncryption::kKeySetting] = LuaEncryption::KEY();
    StageFile(hostFolder / file, AsBytes(ToJson(settings, 4)));
}

/// What `BuiltinAssets` must find before any bundle is open: the game's scenes, its versions of built-in assets,
/// and all that those refer to.
void StageEarlyAssets(const ContentFolder& content, const fs::path& hostFolder) {
    std::vector<std::string> roots = content.List("Scenes/");
    for (const std::string& path : content.Assets()) {
        // The game template only ever comes from its bundle, and may refer to half the game.
        if (BuiltinContent::Find(path) && path != "Assets/Prefabs/Game.prefab") roots.push_back(path);
    }
    for (const std::string& path : content.WithReferences(std::move(roots))) {
        for (const std::string& file : {path, path + std::string(kOptionsEnding)})
            if (content.IsOwn(file)) StageFile(hostFolder / file, content.Read(file));
    }
}

/// "Assets/AssetBundles/x/" also becomes the packaged bundle "AssetBundles/x", which needs no other.
void StagePackagedBundles(const ContentFolder& content, const fs::path& folder) {
    std::map<std::string, std::vector<std::string>> bundles;
    for (const std::string& path : content.List("Assets/AssetBundles/")) {
        const auto steps = Split(path, '/');
        if (steps.size() > 3 && content.IsAsset(path))
            bundles[Format("{0}/{1}", steps[1], steps[2])].push_back(path);
    }
    for (const auto& [name, paths] : bundles) {
        BundleFile::Files files;
        for (const std::string& path : content.WithReferences(paths)) files[path] = content.ReadAsset(path);
        StageBundle(folder / name, files);
    }
}

/// In upper case: two packaged files must not differ in letter case alone.
std::set<std::string> TakenNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& pack : kAssetPacks) names.insert(ToUpper(pack.indexFile));
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) names.insert(ToUpper(entry.path().lexically_relative(folder).native()));
    return names;
}

}  // namespace

void StagePackagedFiles(const ContentFolder& content, const fs::path& folder) {
    StageSettings(content, folder / Package::kHostFolder);
    StageEarlyAssets(content, folder / Package::kHostFolder);
    StagePackagedBundles(content, folder);

    std::set<std::string> taken = TakenNames(folder);
    for (const std::string& path : content.List("Packaged/")) {
        const std::string name = path.substr(path.find('/') + 1);
        if (name.starts_with(Package::kHostFolder) || !taken.insert(ToUpper(name)).second)
            throw Error("{0}: this name is taken, by the packer or by a file in another letter case", path);
        StageFile(folder / name, content.Read(path));
    }
}

}  // namespace gamehost
