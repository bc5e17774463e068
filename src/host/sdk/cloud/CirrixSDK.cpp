/*
 * Brings up the cloud-client bridge in a fixed order and offers the requests that open the
 * client's pages. Launch opens the channel, registers the handlers, loads the first data and only
 * then listens for messages. The page requests are asynchronous and do nothing while the channel
 * is closed.
 */
#include "host/sdk/cloud/CirrixSDK.h"

#include "engine/core/Guard.h"
#include "engine/device/SystemInfo.h"
#include "host/sdk/cloud/CirrixChannel.h"

namespace gamehost {
namespace {

void CallSorwendPluginStartAsync(const std::string& pluginName, const CirrixChannel::Paraments& param = {}) {
    const std::string text = CirrixChannel::ToJsonText(param);
    // Calls with parameters are not logged here, as these can include a user token and
    // EngineLog::Info gets the text without the masking that CirrixLog applies.
    if (param.empty()) {
        EngineLog::Info("plugName:{0}", pluginName);
        EngineLog::Info("param:{0}", text);
    }
    // "param" is itself JSON text, so the plug-in's parameters travel as a string inside the
    // request's JSON; "License" sends an empty object there.
    CirrixChannel::SendCustomizeRequestAsync(CirrixCmdNo::CallSorwendPluginStart,
                                             {{"plugName", pluginName}, {"param", text}});
}

}  // namespace

bool CirrixSDK::IsRunningOnNimbo() {
    return SystemInfo::IsCloudClient();
}

void CirrixSDK::Launch() {
    if (!IsRunningOnNimbo()) return EngineLog::Info("非云端无需启动");
    // Makes a second launch harmless: registering the same handlers again would throw.
    if (CirrixChannel::IsOpen()) return;
    CirrixChannel::InitEnv();
    // InitEnv logs a failure instead of throwing it, so the channel has to be tested again.
    if (!CirrixChannel::IsOpen()) return;
    LaunchExtension();
    CirrixChannel::StartListening();
}

void CirrixSDK::LaunchExtension() {
    CirrixDevice::RegisterCallbacks();
    CirrixFiles::RegisterCallbacks();
    CirrixAccount::RegisterCallbacks();
    // Preferences that cannot be read now are asked for again at their first use.
    Guard(TryInitStoredPrefs);
    // After the registrations, because the answers arrive while these requests wait and would find
    // no handler otherwise.
    InitDeviceInfo();
    InitDeviceConfig();
}

void CirrixSDK::Quit() {
    // Where listening never started, as outside the cloud, this only logs a warning.
    CirrixChannel::StopListening();
}

void CirrixSDK::OpenHelpCenter() {
    CirrixChannel::SendCustomizeRequestAsync(CirrixCmdNo::OpenHelpCenter);
}

void CirrixSDK::OpenAccountCenter() {
    CirrixChannel::SendCustomizeRequestAsync(CirrixCmdNo::OpenAccountCenter);
}

void CirrixSDK::SendCreateChar() {
    CirrixChannel::SendCustomizeRequestAsync(CirrixCmdNo::CreateChar);
}

void CirrixSDK::OpenLicense() {
    CallSorwendPluginStartAsync("License");
}

void CirrixSDK::OpenPrivacy() {
    CallSorwendPluginStartAsync("Privacy");
}

void CirrixSDK::OpenMicroCommunityVerticalScreen(const std::string& action, const std::string& name,
                                                 const std::string& userID, const std::string& userToken,
                                                 const OptionalText& config) {
    CirrixChannel::Paraments param = {{"action", action},
                                      {"nickname", name},
                                      {"userId", userID},
                                      {"token", userToken},
                                      {"screenOrientation", "1"}};
    // An absent config leaves the key out altogether instead of sending an empty value.
    if (config) param.emplace_back("config", *config);
    CallSorwendPluginStartAsync("MicroCommunity", param);
}

}  // namespace gamehost
