#include "host/tools/assist/AudioKitVersionData.h"

#include "base/Json.h"
#include "engine/scene/Fields.h"

namespace gamehost {
namespace {

/// Each level an object of texts or of the next level; anything else reads as empty.
template <class Map>
Map Read(const json::value& value) {
    Map map;
    const auto* members = value.if_object();
    if (!members) return map;
    for (const auto& member : *members) {
        if constexpr (std::same_as<typename Map::mapped_type, std::string>) {
            if (const auto* text = member.value().if_string()) map.emplace(member.key(), *text);
        } else {
            map.emplace(member.key(), Read<typename Map::mapped_type>(member.value()));
        }
    }
    return map;
}

template <class Map>
json::value Write(const Map& map) {
    json::object object;
    for (const auto& [key, item] : map) {
        if constexpr (std::same_as<typename Map::mapped_type, std::string>) {
            object[key] = item;
        } else {
            object[key] = Write(item);
        }
    }
    return object;
}

}  // namespace

AudioKitVersionData::CueSaveData AudioKitVersionData::GetDataFormJson() const {
    const auto parsed = ParseJson(JsonData);
    const auto* members = parsed ? parsed->if_object() : nullptr;
    const auto* cues = members ? members->if_contains("CueData") : nullptr;
    return {cues ? Read<CueMap>(*cues) : CueMap()};
}

void AudioKitVersionData::SaveDataToJson() {
    JsonData = ToJson(json::object{{"CueData", Write(curData.CueData)}});
    ++version;
    CompareStr.clear();
}

void AudioKitVersionData::Describe(Fields& fields) {
    fields("version", version);
    fields("JsonData", JsonData);
    fields("CompareStr", CompareStr);
    fields("TemplatePaths", TemplatePaths);
    fields("ScriptPaths", ScriptPaths);
    fields("FunctionNames", FunctionNames);
}

}  // namespace gamehost
