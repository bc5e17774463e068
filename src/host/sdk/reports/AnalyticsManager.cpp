/*
 * Turns script tables into the analytics SDK's property lists and sends them with their events. An
 * event without a name is dropped silently, whereas a property of the wrong kind throws.
 */
#include "host/sdk/reports/AnalyticsManager.h"

#include "engine/core/EngineLog.h"
#include "engine/core/Settings.h"

namespace gamehost {
namespace {

std::string PropertyText(const lua::Value& value) {
    if (value.Is<std::string>() || value.Is<std::int64_t>()) return value.ToString();
    throw Error("the properties of an analytics event must be texts or numbers");
}

// A missing table gives an empty list, on which the `{}` in `LaunchTrack` relies. An entry with an
// empty key is skipped before its value is checked: `{level = 5, [""] = true}` gives only level
// with "5", and the boolean does not throw.
AnalyticsSdk::Properties ReadProperties(const lua::Table& table) {
    AnalyticsSdk::Properties properties;
    if (!table) return properties;
    for (const auto& [key, value] : table.Entries())
        if (const std::string name = PropertyText(key); !name.empty())
            properties.emplace_back(name, PropertyText(value));
    return properties;
}

}  // namespace

void AnalyticsManager::LaunchTrack() {
    AnalyticsSdk::Start({Settings::Get("analytics_app_id"), Settings::Get("analytics_server")});
    AnalyticsSdk::EnableAutoTrack(AnalyticsSdk::kAllAutomaticEvents);
    SendEvent("app_start", {});
}

void AnalyticsManager::SendEvent(const OptionalText& eventName, const lua::Table& properties) {
    // The table is converted before `Track` is entered, so a bad property stops the whole event.
    if (!ToText(eventName).empty()) AnalyticsSdk::Track(*eventName, ReadProperties(properties));
}

void AnalyticsManager::SetUserID(const OptionalText& id) {
    AnalyticsSdk::Identify(id);
    EngineLog::Info("user id = {0}", AnalyticsSdk::DistinctId());
}

void AnalyticsManager::SetSuperProperties(const OptionalText& key, const OptionalText& value) {
    // An empty value is ignored too, so it cannot be used to clear a property set earlier.
    if (!ToText(key).empty() && !ToText(value).empty()) AnalyticsSdk::SetSuperProperties({{*key, *value}});
}

std::string AnalyticsManager::DumpDict(const AnalyticsSdk::Properties& map) {
    std::string text;
    for (const auto& [key, value] : map) text += Format("【{0}={1}】", key, value);
    return text;
}

}  // namespace gamehost
