/*
 * Keeps asset levels twice: as the saved list, which has an order for zones and filters, and as a
 * map by path for single lookups. Loading fills the map from the list, setters write through
 * `Store` to both, and `RefreshData` rebuilds the list from the map.
 */
#include "host/resources/records/AssetLevelData.h"

#include <algorithm>

#include "engine/core/EngineLog.h"
#include "engine/scene/Fields.h"

namespace gamehost {
namespace {

// Clamps both ends, then copies. From -3 to 2 in a list of ten gives entries 0 to 2; from 8 to 20
// gives 8 and 9. A negative `to` counts as 0, and a start past the end gives nothing. The sum is
// done in `ptrdiff_t`, so the largest `int` does not overflow.
AssetLevelData::Levels Zone(const AssetLevelData::Levels& levels, int from, int to) {
    const std::ptrdiff_t first = std::max(from, 0);
    const std::ptrdiff_t end = std::min(std::ptrdiff_t{std::max(to, 0)} + 1, std::ssize(levels));
    if (first >= end) return {};
    return {levels.begin() + first, levels.begin() + end};
}

}  // namespace

void AssetLevelData::AssetLevel::Describe(Fields& fields) {
    fields("assetPath", assetPath);
    fields("assetLevel", assetLevel);
    fields("isMini", isMini);
}

void AssetLevelData::Describe(Fields& fields) {
    fields("assetLevels", assetLevels);
}

void AssetLevelData::OnFieldsChanged() {
    m_byPath.clear();
    // Walks backwards so that the later entry reaches the map first. With A1, B, A2 the walk
    // indexes A2 and B, then finds A1 taken and swaps it with A2, leaving A2, B, A1. `end` shrinks
    // with each duplicate, so those already moved stay behind the entries that count.
    for (std::size_t i = assetLevels.size(), end = i; i-- > 0;) {
        if (m_byPath.emplace(assetLevels[i].assetPath, assetLevels[i]).second) continue;
        EngineLog::Error("有重复的key >> {0}", assetLevels[i].assetPath);
        std::swap(assetLevels[i], assetLevels[--end]);
    }
}

void AssetLevelData::Store(const AssetLevel& level) {
    m_byPath[level.assetPath] = level;
    // Finds the first entry of the path, which after loading is the one that counts.
    const auto listed = std::ranges::find(assetLevels, level.assetPath, &AssetLevel::assetPath);
    if (listed != assetLevels.end()) *listed = level;
}

void AssetLevelData::SetAssetLevel(const std::string& assetPath, int assetLevel) {
    // Keeps the mini flag; an unknown path starts with false.
    Store({assetPath, assetLevel, GetAssetIsMini(assetPath)});
}

int AssetLevelData::GetAssetLevel(const std::string& assetPath) const {
    return m_byPath.contains(assetPath) ? m_byPath.at(assetPath).assetLevel : -1;
}

bool AssetLevelData::SetAssetIsMini(const std::string& assetPath, bool isMini) {
    const bool known = m_byPath.contains(assetPath);
    // Only a known path can be unchanged. An unknown one is stored even when the flag is false,
    // and that counts as a change.
    if (known && GetAssetIsMini(assetPath) == isMini) return false;
    Store({assetPath, known ? GetAssetLevel(assetPath) : MINI_MAX_LEVEL, isMini});
    return true;
}

bool AssetLevelData::GetAssetIsMini(const std::string& assetPath) const {
    return m_byPath.contains(assetPath) && m_byPath.at(assetPath).isMini;
}

void AssetLevelData::RefreshData() {
    assetLevels.clear();
    // The list comes out in path order, with duplicates gone.
    for (const auto& [path, level] : m_byPath) assetLevels.push_back(level);
}

AssetLevelData::Levels AssetLevelData::GetZoneAssetLevels(int from, int to) const {
    return Zone(assetLevels, from, to);
}

AssetLevelData::Levels AssetLevelData::GetFliterAssetLevels(std::string_view filter) const {
    Levels found;
    for (const AssetLevel& level : assetLevels) {
        // A case-sensitive search anywhere in the path. An empty filter matches every entry.
        if (level.assetPath.find(filter) == std::string::npos) continue;
        EngineLog::Info("filter={0}", filter);
        EngineLog::Info("ai.assetPath={0}", level.assetPath);
        found.push_back(level);
    }
    return found;
}

AssetLevelData::Levels AssetLevelData::GetFliterZoneAssetLevels(std::string_view fliter, int from, int to) const {
    // With a filter, the zone counts positions among the matches: from 0 to 4 means the first five
    // matches, not matches within the first five entries.
    return fliter.empty() ? GetZoneAssetLevels(from, to) : Zone(GetFliterAssetLevels(fliter), from, to);
}

}  // namespace gamehost
