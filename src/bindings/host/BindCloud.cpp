#include "bindings/Bindings.h"
#include "host/sdk/cloud/CirrixSDK.h"
#include "host/sdk/cloud/CloudGameSdk.h"

namespace gamehost {

void BindCloud(Module& globals) {
    globals.Library("CirrixSDK")
        .Method<&CirrixSDK::Launch>("Launch")
        .Method<&CirrixSDK::Update>("Update")
        .Method<&CirrixSDK::Quit>("Quit")
        .Method<&CirrixSDK::IsRunningOnNimbo>("IsRunningOnNimbo")
        .Method<&CirrixSDK::Login>("Login")
        .Method<&CirrixSDK::Pay>("Pay")
        .Method<&CirrixSDK::GetLoginResultData>("GetLoginResultData")
        .Method<&CirrixSDK::Logout>("Logout")
        .Method<&CirrixSDK::GetDeviceInfo>("GetDeviceInfo")
        .Method<&CirrixSDK::OpenMicroCommunityVerticalScreen>("OpenMicroCommunityVerticalScreen",
                                                              Defaults(nullptr))
        .Method<&CirrixSDK::GetStoredPref>("GetStoredPref")
        .Method<&CirrixSDK::SetStoredPref>("SetStoredPref")
        .Method<&CirrixSDK::DelStoredPref>("DelStoredPref")
        .Method<&CirrixSDK::DelAllStoredPrefs>("DelAllStoredPrefs")
        .Method<&CirrixSDK::SaveAccountData>("SaveAccountData")
        .Method<&CirrixSDK::GetAccountData>("GetAccountData")
        .Method<&CirrixSDK::GetAccountSavePath>("GetAccountSavePath")
        .Method<&CirrixSDK::OpenHelpCenter>("OpenHelpCenter")
        .Method<&CirrixSDK::OpenAccountCenter>("OpenAccountCenter")
        .Method<&CirrixSDK::SendCreateChar>("SendCreateChar")
        .Method<&CirrixSDK::GetDeviceConfig>("GetDeviceConfig")
        .Method<&CirrixSDK::OpenLicense>("OpenLicense")
        .Method<&CirrixSDK::OpenPrivacy>("OpenPrivacy")
        .Field<&CirrixSDK::LoginSuccessCallback>("LoginSuccessCallback")
        .Field<&CirrixSDK::LoginFailCallback>("LoginFailCallback")
        .Field<&CirrixSDK::PaySuccessCallback>("PaySuccessCallback")
        .Field<&CirrixSDK::PayFailCallback>("PayFailCallback")
        .Field<&CirrixSDK::LogoutCallback>("LogoutCallback")
        .Getter<&CirrixSDK::IsLogined>("IsLogined")
        .Getter<&CirrixSDK::UserID>("UserID")
        .Getter<&CirrixSDK::LoginResult>("LoginResult");

    globals.Class<CloudGameSdk, Behaviour>("CloudGameSdk")
        .Method<&CloudGameSdk::Init>("Init")
        .Method<&CloudGameSdk::isRunningCloud>("isRunningCloud")
        .Method<&CloudGameSdk::requestAuthToken>("requestAuthToken")
        .Method<&CloudGameSdk::reportLoginResult>("reportLoginResult")
        .Method<&CloudGameSdk::reportOrderRequest>("reportOrderRequest")
        .Method<&CloudGameSdk::sendPayOrder>("sendPayOrder")
        .Field<&CloudGameSdk::TokenCallback>("TokenCallback")
        .Field<&CloudGameSdk::SendPayCallback>("SendPayCallback")
        .Field<&CloudGameSdk::PayResultCallback>("PayResultCallback")
        .Field<&CloudGameSdk::InitCallbackLua>("InitCallbackLua")
        .Getter<&CloudGameSdk::Instance>("Instance");
}

}  // namespace gamehost
