#include "bindings/Bindings.h"
#include "host/sdk/publisher/YarvelSdk.h"

namespace gamehost {
namespace {

using Arg = YarvelSdk::Arg;

OptionalText DeviceInfoByCode(YarvelSdk& sdk, const lua::Value& encode) {
    return sdk.GetDeviceInfo(encode.IsNil() ? OptionalText() : encode.ToString());
}

}  // namespace

void BindPublisherSdk(Module& globals) {
    globals.Enum<PropEnum>("PropEnum");

    globals.Class<YarvelEvent>("YarvelEvent")
        .Field<&YarvelEvent::GetExtEvent>("GetExtEvent")
        .Field<&YarvelEvent::GetDeviceInfoEvent>("GetDeviceInfoEvent")
        .Field<&YarvelEvent::ShareEvent>("ShareEvent")
        .Field<&YarvelEvent::StartEvent>("StartEvent")
        .Field<&YarvelEvent::UnReadMsgEvent>("UnReadMsgEvent")
        .Field<&YarvelEvent::BindStatueCallBack>("BindStatueCallBack")
        .Field<&YarvelEvent::ReceiptEvent>("ReceiptEvent")
        .Field<&YarvelEvent::TranslateEvent>("TranslateEvent")
        .Field<&YarvelEvent::AdCallback>("AdCallback")
        .Field<&YarvelEvent::PayEvent>("PayEvent")
        .Field<&YarvelEvent::LoginEvent>("LoginEvent")
        .Field<&YarvelEvent::LogoutEvent>("LogoutEvent")
        .Field<&YarvelEvent::QuitEvent>("QuitEvent")
        .Field<&YarvelEvent::AdEvent>("AdEvent")
        .Field<&YarvelEvent::GetPaymentWayEvent>("GetPaymentWayEvent")
        .Field<&YarvelEvent::QueryOutAppProductsEvent>("QueryOutAppProductsEvent")
        .Field<&YarvelEvent::AchievementEvent>("AchievementEvent")
        .Field<&YarvelEvent::PushTokenEvent>("PushTokenEvent");

    globals.Class<YarvelSdk, YarvelEvent>("YarvelSdk")
        .Getter<&YarvelSdk::Instance>("Instance")
        .Field<&YarvelSdk::YarvelSdkVersion>("YarvelSdkVersion")
        .Method<&YarvelSdk::Init>("Init", Defaults(nullptr))
        .Method<&YarvelSdk::Uninit>("Uninit")
        .Method<&YarvelSdk::SetEnv>("SetEnv")
        .Method<&YarvelSdk::ExecuteSDKFuncSync>("ExecuteSDKFuncSync", Defaults(nullptr))
        .Method<&YarvelSdk::ExecuteSDKFuncAsync>("ExecuteSDKFuncAsync", Defaults(nullptr))
        .Method<&YarvelSdk::Login>("Login")
        .Method<&YarvelSdk::Logout>("Logout")
        .Method<&YarvelSdk::SetBindAccountListener>("SetBindAccountListener")
        .Method<[](YarvelSdk& sdk) { sdk.AccountCenter(); }>("AccountCenter")
        .Method<[](YarvelSdk& sdk, Arg jsonString) { sdk.AccountCenter(jsonString); }>("AccountCenter")
        .Method<&YarvelSdk::ShowBindAccountPage>("ShowBindAccountPage")
        .Method<&YarvelSdk::SwitchAccount>("SwitchAccount")
        .Method<&YarvelSdk::ShowSwitchAccountPage>("ShowSwitchAccountPage")
        .Method<&YarvelSdk::OpenNoFeelLogin>("OpenNoFeelLogin")
        .Method<&YarvelSdk::OpenMainlandIntercept>("OpenMainlandIntercept")
        .Method<&YarvelSdk::SwitchSilentLogin>("SwitchSilentLogin")
        .Method<&YarvelSdk::Pay>("Pay")
        .Method<&YarvelSdk::GetChannelExtInfo>("GetChannelExtInfo")
        .Method<&YarvelSdk::GetProuctsByIds>("GetProuctsByIds")
        .Method<&YarvelSdk::FetchProductsByIds>("FetchProductsByIds")
        .Method<&YarvelSdk::GetPaymentWay>("GetPaymentWay")
        .Method<&YarvelSdk::QueryOutAppProducts>("QueryOutAppProducts")
        .Method<&YarvelSdk::GetStorefrontInfo>("GetStorefrontInfo")
        .Method<&YarvelSdk::SetSdkLanguage>("SetSdkLanguage")
        .Method<&YarvelSdk::SwitchLanguage>("SwitchLanguage")
        .Method<&YarvelSdk::GetLanguageTypes>("GetLanguageTypes")
        .Method<&YarvelSdk::GetCurrentLanguage>("GetCurrentLanguage")
        .Method<&YarvelSdk::GetSdkSysLanguageCode>("GetSdkSysLanguageCode")
        .Method<&YarvelSdk::TranslateText>("TranslateText")
        .Method<[](YarvelSdk& sdk, bool encode) { return sdk.GetDeviceInfo(encode); }>("GetDeviceInfo",
                                                                                       Defaults(false))
        .Method<&DeviceInfoByCode>("GetDeviceInfo")
        .Method<[](YarvelSdk& sdk, Arg encode, Arg to) { sdk.GetDeviceInfo(encode, to); }>("GetDeviceInfo")
        .Method<&YarvelSdk::GetProperties>("GetProperties")
        .Method<&YarvelSdk::AnalyzeIPAddress>("AnalyzeIPAddress")
        .Method<&YarvelSdk::SetGlobalNotificationListener>("SetGlobalNotificationListener")
        .Method<&YarvelSdk::SetPushTokenListener>("SetPushTokenListener")
        .Method<&YarvelSdk::EventReport>("EventReport")
        .Method<&YarvelSdk::StatsReport>("StatsReport")
        .Method<&YarvelSdk::SetReportTimeZone>("SetReportTimeZone")
        .Method<&YarvelSdk::ReportStatsEvent>("ReportStatsEvent")
        .Method<&YarvelSdk::GetReportBaseInfo>("GetReportBaseInfo")
        .Method<&YarvelSdk::GetCloudLogUid>("GetCloudLogUid")
        .Method<&YarvelSdk::CheckAllUsingCloudLog>("CheckAllUsingCloudLog")
        .Method<&YarvelSdk::SetApmUserExtraInfo>("SetApmUserExtraInfo")
        .Method<&YarvelSdk::SetApmCustomException>("SetApmCustomException")
        .Method<&YarvelSdk::SetApmCustomEvent>("SetApmCustomEvent")
        .Method<&YarvelSdk::SetApmCustomLog>("SetApmCustomLog")
        .Method<&YarvelSdk::Start>("Start")
        .Method<&YarvelSdk::Share>("Share")
        .Method<&YarvelSdk::ShowOverseaAd>("ShowOverseaAd")
        .Method<&YarvelSdk::InvokeAchievementMethod>("InvokeAchievementMethod")
        .Method<&YarvelSdk::Helper>("Helper")
        .Method<&YarvelSdk::SetNoReadListener>("SetNoReadListener")
        .Method<&YarvelSdk::ShowStoreReview>("ShowStoreReview")
        .Method<&YarvelSdk::ShowPrivacy>("ShowPrivacy")
        .Method<&YarvelSdk::ShowLicense>("ShowLicense")
        .Method<&YarvelSdk::ShowWebView>("ShowWebView")
        .Method<&YarvelSdk::OpenWebView>("OpenWebView")
        .Method<&YarvelSdk::OpenURL>("OpenURL")
        .Method<&YarvelSdk::SetAudioCallback>("SetAudioCallback")
        .Method<&YarvelSdk::InitializeAudio>("InitializeAudio")
        .Method<&YarvelSdk::UnInitAudio>("UnInitAudio")
        .Method<&YarvelSdk::StartRecordToText>("StartRecordToText")
        .Method<&YarvelSdk::StopRecordToText>("StopRecordToText")
        .Method<&YarvelSdk::CancelRecordToText>("CancelRecordToText")
        .Method<&YarvelSdk::PlayRecord>("PlayRecord");
}

}  // namespace gamehost
