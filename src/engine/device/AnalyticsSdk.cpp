/*
 * Forwards analytics calls by method name to one `JavaClass`, with property lists sent as JSON
 * text. The class object is made anew for each call, so no state is kept here between calls.
 */
#include "engine/device/AnalyticsSdk.h"

#include "base/Json.h"
#include "engine/device/Java.h"

namespace gamehost {
namespace {

JavaClass Sdk() {
    return JavaClass("gamehost.Analytics");
}

std::string PropertiesText(const AnalyticsSdk::Properties& properties) {
    json::object members;
    // `emplace` leaves a member that exists alone, whereas assigning would let the last duplicate
    // win.
    for (const auto& [key, value] : properties) members.emplace(key, value);
    return ToJson(members);
}

}  // namespace

void AnalyticsSdk::Start(const Token& token) {
    Sdk().Call("start", token.appId, token.serverUrl, EnumName(token.mode), "Local");
}

void AnalyticsSdk::EnableAutoTrack(int eventKinds) {
    Sdk().Call("enableAutoTrack", eventKinds);
}

void AnalyticsSdk::Track(const std::string& eventName, const Properties& properties) {
    Sdk().Call("track", eventName, PropertiesText(properties));
}

void AnalyticsSdk::Identify(const OptionalText& distinctId) {
    Sdk().Call("identify", distinctId);
}

OptionalText AnalyticsSdk::DistinctId() {
    return Sdk().Call<OptionalText>("getDistinctId");
}

void AnalyticsSdk::SetSuperProperties(const Properties& properties) {
    Sdk().Call("setSuperProperties", PropertiesText(properties));
}

}  // namespace gamehost
