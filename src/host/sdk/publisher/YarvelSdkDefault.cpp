/*
 * Answers log-in, log-out, payment and device queries on the spot with fixed data, so that the
 * host's flows can run without the publisher's SDK. Callbacks are called inside the request
 * itself, before it returns, so a caller must have its own state ready beforehand. Nothing is kept
 * between calls: a payment does not depend on an earlier log-in.
 */
#include "host/sdk/publisher/YarvelSdkDefault.h"

#include "base/Json.h"
#include "engine/core/Settings.h"

namespace gamehost {

void YarvelSdkDefault::Login(const TextCallback& loginEvent) {
    // Of the whole reply, the token is the one value taken from the settings; the rest is the same
    // at each log-in.
    const std::string token = Settings::Get("offline_sdk_token", "7b1e4c03a9d25f6e8c0b7a31d4e6f2a5");
    loginEvent(ToJson(json::object{{"memo", "登录成功"},
                                   {"status", "1"},
                                   {"game", "voky"},
                                   {"adult", "1"},
                                   {"type", ""},
                                   {"channelNo", "110001"},
                                   {"timestamp", ""},
                                   {"statusCode", "0"},
                                   {"isGuest", ""},
                                   {"token", token},
                                   {"nickName", ""},
                                   {"userId", "offline1"},
                                   {"userName", "10000000001"},
                                   {"bind", "1"},
                                   {"registTime", "1500000000"}}));
}

void YarvelSdkDefault::Logout(const TextCallback& logoutEvent) {
    logoutEvent(R"({"status":"1"})");
}

// The request is ignored, so the reply carries the same order number and a money of "1" whatever
// was asked for.
void YarvelSdkDefault::Pay(Arg /*param*/, const TextCallback& payEvent) {
    payEvent(R"({"resultMsg":"充值成功","payNo":"","sorwendNo":"2018102917422379996624340","channelType":"",)"
             R"("status":"1","ratio":"","resultCode":"","money":"1","provideState":"","payChannelName":"",)"
             R"("extendInfo":"","payChannel":""})");
}

OptionalText YarvelSdkDefault::GetDeviceInfo(bool encode) {
    json::object info = {{"androidId", "0123456789abcdef"}, {"serialno", "OFFLINE001"}, {"terminInfo", "Emulator"},
                         {"imei", "000000000000000"},       {"osVer", "6.0.1"},         {"oaid", ""},
                         {"mac", "02:00:00:00:00:00"}};
    // The member is added only on request; the other values are the same either way.
    if (encode) info["encode"] = "1";
    return ToJson(info);
}

OptionalText YarvelSdkDefault::GetProperties(PropEnum prop) {
    // A property other than these two gets the text "default", not an empty answer.
    return prop == PropEnum::channelType ? "310001" : prop == PropEnum::game ? "voky" : "default";
}

}  // namespace gamehost
