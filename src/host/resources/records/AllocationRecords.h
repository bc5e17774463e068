/*
 * Declares plain data records that list their saved members in `Describe`, under the names they
 * are stored by. The types derived from `Asset` are the roots and override it; the nested records
 * have a `Describe` of the same shape without a base class. A member left out of `Describe` lives
 * in memory only.
 */
#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Fields.h"

// What a game's own build tools keep about bundles. The client carries these types so that such assets load, and
// reads none of them.

namespace gamehost {

// Holds the rules by which assets are assigned to bundles: fixed sets, path filters and paths to
// ignore.
struct ABAllocatorData : Asset {
    static constexpr std::string_view VERSION_DATA_PATH = "Assets/Scripts/AssetAlloctor/ABAllocatorData.asset";

    // One bundle with its fixed contents. The item type is the sole difference between the two
    // uses below: object handles in one, path strings in the other.
    template <class Item>
    struct PreSet {
        // Inside this template the member's name hides the base type `Asset`.
        std::vector<Item> Asset;
        std::string BundleName;

        void Describe(Fields& fields) {
            fields("Asset", Asset);
            fields("BundleName", BundleName);
        }
    };
    using PreSetInfo = PreSet<Handle<Object>>;
    /// By asset path.
    using PreSetTempInfo = PreSet<std::string>;

    // A folder together with the filter strings that go with it. Two lists of the outer type share
    // this shape.
    struct FilterInfo {
        std::string folder;
        std::vector<std::string> filters;

        void Describe(Fields& fields) {
            fields("folder", folder);
            fields("filters", filters);
        }
    };

    std::vector<PreSetInfo> PreSetAssets;
    std::vector<std::string> SplitLuaPaths;
    std::vector<PreSetTempInfo> PreSetLuaFiles;
    std::vector<FilterInfo> AssetFilters;
    std::vector<FilterInfo> UncompressAssetFilters;
    std::vector<PreSetInfo> CombineAssets;
    std::vector<std::string> IgnorePath;
    std::vector<std::string> I18NInLangPathAudio;

    // Each string is the name its field goes by, separate from the C++ identifier. When a member
    // is renamed, its string has to stay for existing assets to match. A new member needs a line
    // here as well.
    void Describe(Fields& fields) override {
        fields("PreSetAssets", PreSetAssets);
        fields("SplitLuaPaths", SplitLuaPaths);
        fields("PreSetLuaFiles", PreSetLuaFiles);
        fields("AssetFilters", AssetFilters);
        fields("UncompressAssetFilters", UncompressAssetFilters);
        fields("CombineAssets", CombineAssets);
        fields("IgnorePath", IgnorePath);
        fields("I18NInLangPathAudio", I18NInLangPathAudio);
    }
};

// Pairs bundle names with numbers by position: the name at 3 belongs to the index at 3. An
// insertion, removal or sort must therefore be done to both vectors alike.
struct AssetBundleIndexData : Asset {
    static constexpr std::string_view INDEX_DATA_PATH = "Assets/Scripts/AssetAlloctor/AssetBundleIndexData.asset";

    std::vector<std::string> AssetBundleNames;
    /// Parallel to the names.
    std::vector<std::int64_t> AssetBundleIndices;

    void Describe(Fields& fields) override {
        fields("AssetBundleNames", AssetBundleNames);
        fields("AssetBundleIndices", AssetBundleIndices);
    }
};

// Records who committed which asset. The saved form is the flat list alone.
struct AssetCommitData : Asset {
    static constexpr std::string_view DATA_PATH = "Assets/Scripts/AssetAlloctor/AssetCommitData.asset";
    static constexpr std::string_view NEED_REFRESH_ASSET_PATH = "need_refresh_assets.txt";
    static constexpr std::string_view ASSET_COMMIT_DATA_PATH = "asset_commit_data.txt";

    // One asset path and the user recorded for it. `SetCommiter` changes the record it is called
    // on, not a copy of it held elsewhere, such as in the map below.
    struct AssetCommiter {
        std::string assetPath;
        std::string commiter;

        void SetCommiter(std::string user) { commiter = std::move(user); }
        void Describe(Fields& fields) {
            fields("assetPath", assetPath);
            fields("commiter", commiter);
        }
    };

    std::vector<AssetCommiter> assetCommiters;

    // Not saved.
    std::map<std::string, AssetCommiter> mDic;
    // Like `mDic`, absent from `Describe`, so a loaded object does not get it from the asset. Code
    // that changes the list has to set it itself.
    bool needSave = false;

    void Describe(Fields& fields) override { fields("assetCommiters", assetCommiters); }
};

// Keeps bundle names and sprite references as two separate string lists.
struct AtlasBindingData : Asset {
    static constexpr std::string_view ATLAS_DATA_PATH = "Assets/Scripts/AssetAlloctor/AtlasBindingData.asset";

    std::vector<std::string> BundleNames;
    std::vector<std::string> SpriteRefs;

    void Describe(Fields& fields) override {
        fields("BundleNames", BundleNames);
        fields("SpriteRefs", SpriteRefs);
    }
};

// Names the bundles to be combined and a list of files, as strings rather than handles.
struct CombineAllocatorData : Asset {
    static constexpr std::string_view CONFIG_DATA_PATH = "Assets/Scripts/AssetAlloctor/CombineAllocatorData.asset";

    std::vector<std::string> Bundles;
    std::vector<std::string> FilesMenu;

    void Describe(Fields& fields) override {
        fields("Bundles", Bundles);
        fields("FilesMenu", FilesMenu);
    }
};

// Has no fields and does not derive from `Asset`, so there is nothing to describe.
struct NewAssetsData {};

// A bundle's contents, with the automatically picked assets kept apart from the others. It is a
// part of the statistics below, not an asset of its own.
struct BundleAssetInfo {
    std::string BundleName;
    std::vector<Handle<Object>> Assets;
    std::vector<Handle<Object>> AutoPickAssets;

    void Describe(Fields& fields) {
        fields("BundleName", BundleName);
        fields("Assets", Assets);
        fields("AutoPickAssets", AutoPickAssets);
    }
};

// Uses one record type for both of its lists, so a field added to `BundleAssetInfo` appears in the
// two alike. No asset path is declared for it here.
struct AssetBundleStatisticData : Asset {
    std::vector<BundleAssetInfo> RedundantBundles;
    std::vector<BundleAssetInfo> AutomaticBundles;

    void Describe(Fields& fields) override {
        fields("RedundantBundles", RedundantBundles);
        fields("AutomaticBundles", AutomaticBundles);
    }
};

}  // namespace gamehost
