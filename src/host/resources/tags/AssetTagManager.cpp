/*
 * Answers questions about asset tags from two constant tables without entries, and reads and
 * compares time stamps of fourteen digits.
 */
#include "host/resources/tags/AssetTagManager.h"

#include "base/Text.h"
#include "engine/scene/Fields.h"
#include "host/resources/PathUtil.h"
#include "host/resources/tags/Dbase.h"

namespace gamehost {
namespace {

/// From a path in lower case to its tag.
const Dbase assetTags;
/// From a tag to whether it is common.
const Dbase commonAssets;

}  // namespace

OptionalText AssetTagManager::GetAssetTag(std::string_view path) {
    std::string tag;
    return assetTags.TryGet(PathUtil::LowerNormalize(path), tag) ? OptionalText(tag) : std::nullopt;
}

bool AssetTagManager::IsCommonTag(std::string_view tagName) {
    // An absent tag gives the default of `bool`, so it counts as not common.
    return commonAssets.Get<bool>(tagName);
}

bool AssetTagManager::IsCommonAsset(std::string_view /*asset*/) {
    throw Error("Runtime 模式不允许调用 IsCommonAsset");
}

bool AssetTagManager::TryParseTime(std::string_view timeString, std::chrono::local_seconds& dateTime) {
    using namespace std::chrono;
    // Only a shorter text is refused here; characters after the fourteenth are ignored.
    if (timeString.size() < 14) throw Error("the time stamp {0} is too short", Quoted(timeString));
    const auto part = [&](std::size_t at, std::size_t size = 2) {
        return ParseNumber<std::uint16_t>(timeString.substr(at, size)).value_or(0);
    };

    const year_month_day date{year(part(0, 4)), month(part(4)), day(part(6))};
    // Year 0 needs its own test, as `ok()` accepts it and an unreadable year reads as 0. Month and
    // day "0230" fail `ok()`, while an unreadable hour passes as midnight.
    if (!date.ok() || date.year() == year(0) || part(8) > 23 || part(10) > 59 || part(12) > 59)
        throw Error("the time stamp {0} is no date and time", Quoted(timeString));
    dateTime = local_days(date) + hours(part(8)) + minutes(part(10)) + seconds(part(12));
    return true;
}

bool AssetTagManager::CompareTimeString(std::string_view timeStr1, std::string_view timeStr2) {
    std::chrono::local_seconds first, second;
    // Equal stamps give false. A malformed one throws out of the comparison instead of making it
    // false.
    return TryParseTime(timeStr1, first) && TryParseTime(timeStr2, second) && first > second;
}

void AssetTagMarker::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("Tag", Tag);
    fields("Path", Path);
}

}  // namespace gamehost
