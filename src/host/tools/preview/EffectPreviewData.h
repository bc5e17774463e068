#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"

namespace gamehost {

/// A folder of the effect catalogue: its folders, then its effects, each an object template's file name.
struct PreviewFolderData {
    std::string Name;
    std::vector<PreviewFolderData> Folders;
    std::vector<std::string> Effects;

    void Describe(Fields& fields);
};

/// The catalogue of the effect browser. Paths within it lead into the resources folder (`ResourcesFolder`).
class EffectPreviewData : public Asset {
public:
    /// A game's own catalogue replaces the built-in one at this path.
    static constexpr std::string_view kPath = "Assets/Tools/EffectPreviewData.asset";

    void Describe(Fields& fields) override;

    std::string ScenePath;
    // What gathered the catalogue: kept for the one who gathers it again.
    std::vector<std::string> excludeKeys;
    std::vector<std::string> mustIncluedeKeys;
    std::vector<std::string> CollectFolders;
    /// The top-level folders.
    std::vector<PreviewFolderData> EffectData;
};

}  // namespace gamehost
