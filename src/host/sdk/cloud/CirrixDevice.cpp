/*
 * Keeps the device information and configuration in memory, where the answer handlers put them and
 * the getters read them. A getter that finds nothing sends a request, which returns after its
 * answer has been handled, but still reports absence for that call; the next one can find the
 * value. RegisterCallbacks must come before the first request.
 */
#include "host/sdk/cloud/CirrixDevice.h"

#include "host/sdk/cloud/CirrixChannel.h"
#include "host/sdk/cloud/CirrixLog.h"
#include "host/sdk/cloud/TextMap.h"

namespace gamehost {
namespace {

// These need no lock: the handlers may write from another thread, but only while the main thread
// waits in the request.
OptionalText deviceInfo;
TextMap deviceConfig;

void OnDeviceInfo(const DataBundle& bundle) {
    const OptionalText info = bundle.GetString("getDeviceInfoResult");
    if (!info) return EngineLog::Warning("cxsdk deviceInfo == null");
    deviceInfo = info;
    CirrixLog("device info : {0}", info);
}

void SetConfig(const std::string& key, const std::string& value) {
    deviceConfig[key] = value;
    CirrixLog("cxsdk 请求设备配置回调成, key:{0} value:{1}", key, value);
}

// The answer does not name its key, so the request's "param" decides how to read it. For "all",
// {"dpi":"320","lang":"en"} sets two entries; for "dpi", the whole result becomes the value of
// that one key.
void OnDeviceConfig(const DataBundle& bundle) {
    const OptionalText result = bundle.GetString("getDeviceConfigResult");
    const OptionalText wanted = CirrixChannel::ParamentOf(bundle, "param");
    if (!wanted) return EngineLog::Error("cxsdk 请求设备配置回调对应参数丢失");
    if (wanted != "all") return SetConfig(*wanted, ToText(result));

    CirrixLog("cxsdk 获取到所有device config: {0}", result);
    const auto members = ParseTextMap(result);
    if (!members) throw Error("the device configuration is not a JSON object");
    // Merges into the map: keys from earlier answers that are missing in this one keep their
    // values.
    for (const auto& [key, value] : *members) SetConfig(key, value);
}

}  // namespace

void CirrixDevice::RegisterCallbacks() {
    using enum CirrixCmdNo;
    CirrixChannel::RegisterSyncRequestSuccessCallback(GetDeviceInfo, OnDeviceInfo);
    CirrixChannel::RegisterSyncRequestFailCallback(
        GetDeviceInfo, [](const DataBundle&) { EngineLog::Error("获取设别信息失败！"); });
    CirrixChannel::RegisterSyncRequestSuccessCallback(GetDeviceConfig, OnDeviceConfig);
    CirrixChannel::RegisterSyncRequestFailCallback(
        GetDeviceConfig, [](const DataBundle&) { EngineLog::Error("获取设备配置信息失败"); });
}

void CirrixDevice::InitDeviceInfo() {
    CirrixChannel::SendCustomizeRequest(CirrixCmdNo::GetDeviceInfo, {{"param", "6"}});
}

void CirrixDevice::InitDeviceConfig() {
    CirrixChannel::SendCustomizeRequest(CirrixCmdNo::GetDeviceConfig, {{"param", "all"}});
}

OptionalText CirrixDevice::GetDeviceInfo() {
    if (deviceInfo) return deviceInfo;
    EngineLog::Error("尝试在初始化设备信息之前使用设备信息");
    InitDeviceInfo();
    return std::nullopt;
}

OptionalText CirrixDevice::GetDeviceConfig(const std::string& key) {
    if (const auto entry = deviceConfig.find(key); entry != deviceConfig.end()) {
        CirrixLog("cxsdk 从内存获取device config, key:{0}, value:{1}", key, entry->second);
        return entry->second;
    }
    // Asks for the whole configuration rather than this key, and does so at every miss, so a key
    // the client does not know costs a waiting request per call.
    InitDeviceConfig();
    CirrixLog("cxsdk 未能获取device config, key:{0}", key);
    return std::nullopt;
}

}  // namespace gamehost
