#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"

namespace gamehost {

/// The version of the project's sound cue table: where each cue is used, kept as JSON text, and counted up at
/// each save.
class AudioKitVersionData : public Asset {
public:
    static constexpr std::string_view CUETYPE_BTNEX = "BtnEx";
    static constexpr std::string_view CUETYPE_SCRIPT = "Script";
    static constexpr std::string_view CUETYPE_TRIGGER = "SoundTrigger";

    using CueMap =
        std::map<std::string, std::map<std::string, std::map<std::string, std::map<std::string, std::string>>>>;

    struct CueSaveData {
        CueMap CueData;
    };

    /// `JsonData` read; an empty table when it holds none.
    CueSaveData GetDataFormJson() const;
    /// Stores `curData` in `JsonData`, counts the version up and empties `CompareStr`.
    void SaveDataToJson();

    void Describe(Fields& fields) override;

    int version = 0;
    std::string JsonData;
    std::string CompareStr;
    std::vector<std::string> TemplatePaths;
    std::vector<std::string> ScriptPaths;
    std::vector<std::string> FunctionNames;
    CueSaveData curData;
};

}  // namespace gamehost
