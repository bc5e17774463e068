#pragma once

#include <map>
#include <vector>

#include "engine/scene/Asset.h"

namespace gamehost {

/// The level at which the mini client needs each asset. The saved list is indexed by path when it is loaded; a
/// path that is added later reaches the list only through `RefreshData`.
class AssetLevelData : public Asset {
public:
    static constexpr std::string_view DATA_PATH = "Assets/Scripts/AssetAlloctor/AssetLevelData.asset";
    static constexpr std::string_view DATA_PATH_OS = "Assets/Scripts/AssetAlloctor/AssetLevelDataOS.asset";
    static constexpr int MINI_MAX_LEVEL = 7;

    struct AssetLevel {
        std::string assetPath;
        int assetLevel = 0;
        bool isMini = false;

        void Describe(Fields& fields);
    };
    using Levels = std::vector<AssetLevel>;

    const std::map<std::string, AssetLevel>& AssetLevels() const { return m_byPath; }
    void SetAssetLevel(const std::string& assetPath, int assetLevel);
    /// -1 for an unknown path.
    int GetAssetLevel(const std::string& assetPath) const;
    /// Whether that changed anything. An unknown path is added at the highest level.
    bool SetAssetIsMini(const std::string& assetPath, bool isMini);
    bool GetAssetIsMini(const std::string& assetPath) const;
    void RefreshData();

    // These go by the list. A zone includes both of its ends, and is cut to the list.
    int Count() const { return static_cast<int>(assetLevels.size()); }
    Levels GetZoneAssetLevels(int from, int to) const;
    Levels GetFliterAssetLevels(std::string_view filter) const;
    Levels GetFliterZoneAssetLevels(std::string_view fliter, int from, int to) const;

    void Describe(Fields& fields) override;
    /// Of a path that is listed twice the later entry counts; the other is logged and moves to the list's end.
    void OnFieldsChanged() override;

    Levels assetLevels;

private:
    void Store(const AssetLevel& level);

    std::map<std::string, AssetLevel> m_byPath;
};

}  // namespace gamehost
