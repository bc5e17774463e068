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

    globals
        .Class<YarvelEvent>("YarvelEvent")
        // The function that gets each answer to "GetExtCallBack"; nil for none.
        .Field<&YarvelEvent::GetExtEvent>("GetExtEvent")
        // The function that gets each answer to "GetDeviceInfoCallBack"; nil for none.
        .Field<&YarvelEvent::GetDeviceInfoEvent>("GetDeviceInfoEvent")
        // The function that gets each answer to "ShareCallBack"; nil for none.
        .Field<&YarvelEvent::ShareEvent>("ShareEvent")
        // Kept for scripts; no answer reaches it.
        .Field<&YarvelEvent::StartEvent>("StartEvent")
        // The function that gets each answer to "UnReadMsgCallBack", where `Init` has the help desk send its
        // unread messages; nil for none.
        .Field<&YarvelEvent::UnReadMsgEvent>("UnReadMsgEvent")
        // The function that gets each answer to "BindStatueCallBack", where `Init` has the SDK report the binding
        // of accounts; nil for none.
        .Field<&YarvelEvent::BindStatueCallBack>("BindStatueCallBack")
        // The function that gets each answer to "ReceiptCallBack", where `Init` has the SDK send its receipts; nil
        // for none.
        .Field<&YarvelEvent::ReceiptEvent>("ReceiptEvent")
        // The function that gets each answer to "CloudTranslationCallBack", such as that of `TranslateText`; nil
        // for none.
        .Field<&YarvelEvent::TranslateEvent>("TranslateEvent")
        // The function that gets each answer to "OfficialAdCallBack", such as that of `ShowOverseaAd`; nil for
        // none.
        .Field<&YarvelEvent::AdCallback>("AdCallback")
        // The function that gets each answer to "FetchProductsCallBack", that of `FetchProductsByIds`; nil for
        // none.
        .Field<&YarvelEvent::FetchProductsEvent>("FetchProductsEvent")
        // The function that gets each answer to "PayCallBack"; `Pay` sets it.
        .Field<&YarvelEvent::PayEvent>("PayEvent")
        // The function that gets each answer to "LoginCallBack"; `Login` sets it.
        .Field<&YarvelEvent::LoginEvent>("LoginEvent")
        // The function that gets each answer to "LogoutCallBack"; `Logout` sets it.
        .Field<&YarvelEvent::LogoutEvent>("LogoutEvent")
        // Kept for scripts; no answer reaches it.
        .Field<&YarvelEvent::QuitEvent>("QuitEvent")
        // Kept for scripts; no answer reaches it.
        .Field<&YarvelEvent::AdEvent>("AdEvent")
        // The function that gets each answer to "GetPaymentWayCallBack"; `GetPaymentWay` sets it.
        .Field<&YarvelEvent::GetPaymentWayEvent>("GetPaymentWayEvent")
        // The function that gets each answer to "QueryOutAppProductsCallBack"; `QueryOutAppProducts` sets it.
        .Field<&YarvelEvent::QueryOutAppProductsEvent>("QueryOutAppProductsEvent")
        // The function that gets each answer to "AchievementCallBack"; `InvokeAchievementMethod` sets it.
        .Field<&YarvelEvent::AchievementEvent>("AchievementEvent")
        // The function that gets each push token, by "PushTokenCallBack"; `SetPushTokenListener` sets it, and
        // `Init` sets one that logs.
        .Field<&YarvelEvent::PushTokenEvent>("PushTokenEvent");

    globals
        .Class<YarvelSdk, YarvelEvent>("YarvelSdk")
        // The SDK, made at first use with its receiver, the object "YarvelSdk". With the setting "offline_sdk" it
        // is one of canned answers whose every log-in and payment succeeds, and whose other operations do nothing
        // or give the empty text.
        .Getter<&YarvelSdk::Instance>("Instance")
        // The version of the SDK that the game was made for, "2.0.26"; the host does not read it.
        .Field<&YarvelSdk::YarvelSdkVersion>("YarvelSdkVersion")
        // (languageCode) Reaches the activity and starts the SDK in that language; before it, nothing reaches the
        // SDK. It also asks leave to post notifications, has the SDK report bound accounts, unread messages and
        // receipts, and sets a `PushTokenEvent` that logs.
        .Method<&YarvelSdk::Init>("Init", Defaults(nullptr))
        // Does nothing.
        .Method<&YarvelSdk::Uninit>("Uninit")
        // (env) Tells the SDK which of its environments to use.
        .Method<&YarvelSdk::SetEnv>("SetEnv")
        // (method, arguments) The answer of the SDK's function of that name to the texts; nil when the call fails,
        // which is logged.
        .Method<&YarvelSdk::ExecuteSDKFuncSync>("ExecuteSDKFuncSync", Defaults(nullptr))
        // (callback, method, arguments) Calls the SDK's function of that name with the texts; the answer goes to
        // the receiver's method named by `callback`.
        .Method<&YarvelSdk::ExecuteSDKFuncAsync>("ExecuteSDKFuncAsync", Defaults(nullptr))
        // (callback) Asks the player to log in; the callback becomes `LoginEvent` and gets the answer, JSON whose
        // "status" is "1" on success.
        .Method<&YarvelSdk::Login>("Login")
        // (callback) Logs the player out; the callback becomes `LogoutEvent` and gets the answer.
        .Method<&YarvelSdk::Logout>("Logout")
        // (callback) Names the receiver's method that gets what the SDK says of accounts being bound.
        .Method<&YarvelSdk::SetBindAccountListener>("SetBindAccountListener")
        // Opens the SDK's page of the player's account.
        .Method<[](YarvelSdk& sdk) { sdk.AccountCenter(); }>("AccountCenter")
        // (jsonString) Does nothing.
        .Method<[](YarvelSdk& sdk, Arg jsonString) { sdk.AccountCenter(jsonString); }>("AccountCenter")
        // Opens the SDK's page for binding the account to another log-in.
        .Method<&YarvelSdk::ShowBindAccountPage>("ShowBindAccountPage")
        // Opens the SDK's view for switching accounts, by its function "showSwitchAccountView".
        .Method<&YarvelSdk::SwitchAccount>("SwitchAccount")
        // Opens the SDK's page for switching accounts.
        .Method<&YarvelSdk::ShowSwitchAccountPage>("ShowSwitchAccountPage")
        // (open) Turns the SDK's log-in without a prompt on or off.
        .Method<&YarvelSdk::OpenNoFeelLogin>("OpenNoFeelLogin")
        // (open) Turns the SDK's mainland intercept on or off.
        .Method<&YarvelSdk::OpenMainlandIntercept>("OpenMainlandIntercept")
        // (open) Turns the SDK's silent log-in on or off, by its function "switchSilentLogin".
        .Method<&YarvelSdk::SwitchSilentLogin>("SwitchSilentLogin")
        // (order, callback) Starts the payment that the JSON describes; the callback becomes `PayEvent` and gets
        // the answer, whose "status" is "1" on success.
        .Method<&YarvelSdk::Pay>("Pay")
        // (channelName, param, callback) Asks for products with the parameter, as `GetProuctsByIds` of the
        // activity does, with the answer to the receiver's method named by `callback`; the channel's name is only
        // logged.
        .Method<&YarvelSdk::GetChannelExtInfo>("GetChannelExtInfo")
        // (ids) Asks for the products of the ids, sent as a JSON list; the answer, to "GetProductsCallBack", is
        // only logged.
        .Method<&YarvelSdk::GetProuctsByIds>("GetProuctsByIds")
        // (ids) Asks for the products of the ids, sent as a JSON list; the answer, to "FetchProductsCallBack",
        // goes to `FetchProductsEvent`.
        .Method<&YarvelSdk::FetchProductsByIds>("FetchProductsByIds")
        // (callback) Asks for the ways to pay; the callback becomes `GetPaymentWayEvent` and gets the answer.
        .Method<&YarvelSdk::GetPaymentWay>("GetPaymentWay")
        // (callback) Asks for the products bought outside the app; the callback becomes `QueryOutAppProductsEvent`
        // and gets the answer.
        .Method<&YarvelSdk::QueryOutAppProducts>("QueryOutAppProducts")
        // Always the empty text.
        .Method<&YarvelSdk::GetStorefrontInfo>("GetStorefrontInfo")
        // (languageCode) Switches the SDK's language, as `SwitchLanguage` does with "SwitchLanguageCallBack",
        // whose answers are only logged.
        .Method<&YarvelSdk::SetSdkLanguage>("SetSdkLanguage")
        // (languageCode, callback) Switches the SDK's language; the answer goes to the receiver's method named by
        // `callback`.
        .Method<&YarvelSdk::SwitchLanguage>("SwitchLanguage")
        // (callback) Asks for the languages that the SDK offers; the answer goes to the receiver's method named by
        // `callback`.
        .Method<&YarvelSdk::GetLanguageTypes>("GetLanguageTypes")
        // The SDK's language; nil when the call fails, which is logged.
        .Method<&YarvelSdk::GetCurrentLanguage>("GetCurrentLanguage")
        // The code of the system's language, as the SDK reads it; nil when the call fails, which is logged.
        .Method<&YarvelSdk::GetSdkSysLanguageCode>("GetSdkSysLanguageCode")
        // (param) Has the SDK's cloud translation translate what the JSON describes; `TranslateEvent` gets the
        // answer.
        .Method<&YarvelSdk::TranslateText>("TranslateText")
        // (encode) The device's details as a JSON object, whose "encode" is "1" when they are encoded; an answer
        // of the SDK that is no JSON object is an error.
        .Method<[](YarvelSdk& sdk, bool encode) { return sdk.GetDeviceInfo(encode); }>("GetDeviceInfo",
                                                                                       Defaults(false))
        // (encode) The SDK's own answer, asked with the value as text, or with nil; nil when the call fails, which
        // is logged.
        .Method<&DeviceInfoByCode>("GetDeviceInfo")
        // (encode, callback) Asks for the device's details with the text as the code; the answer goes to the
        // receiver's method named by `callback`.
        .Method<[](YarvelSdk& sdk, Arg encode, Arg to) { sdk.GetDeviceInfo(encode, to); }>("GetDeviceInfo")
        // (property) The SDK's value of the property; nil when the call fails, which is logged.
        .Method<&YarvelSdk::GetProperties>("GetProperties")
        // (callback) Asks what the SDK makes of the device's IP address; the answer goes to the receiver's method
        // named by `callback`.
        .Method<&YarvelSdk::AnalyzeIPAddress>("AnalyzeIPAddress")
        // (callback) Does nothing.
        .Method<&YarvelSdk::SetGlobalNotificationListener>("SetGlobalNotificationListener")
        // (callback) Asks for the push token; the callback becomes `PushTokenEvent` and gets each one.
        .Method<&YarvelSdk::SetPushTokenListener>("SetPushTokenListener")
        // (plugName, eventKey, eventValue) Reports an event to the SDK's plug-in of that name.
        .Method<&YarvelSdk::EventReport>("EventReport")
        // (eventKey, eventValue) Reports a value to the SDK's statistics.
        .Method<&YarvelSdk::StatsReport>("StatsReport")
        // (timeZone) Sets the time zone of the SDK's reports.
        .Method<&YarvelSdk::SetReportTimeZone>("SetReportTimeZone")
        // (eventKey, eventValue) Reports an event to the SDK's statistics.
        .Method<&YarvelSdk::ReportStatsEvent>("ReportStatsEvent")
        // (encode) Always the empty text.
        .Method<&YarvelSdk::GetReportBaseInfo>("GetReportBaseInfo")
        // The user's id in the SDK's cloud log; nil when the call fails, which is logged.
        .Method<&YarvelSdk::GetCloudLogUid>("GetCloudLogUid")
        // (param) Hands the JSON to the check of the SDK's cloud log.
        .Method<&YarvelSdk::CheckAllUsingCloudLog>("CheckAllUsingCloudLog")
        // (param) Tells the SDK's performance monitor more of the user.
        .Method<&YarvelSdk::SetApmUserExtraInfo>("SetApmUserExtraInfo")
        // (param) Reports an exception of the game to the SDK's performance monitor.
        .Method<&YarvelSdk::SetApmCustomException>("SetApmCustomException")
        // (param) Reports an event of the game to the SDK's performance monitor.
        .Method<&YarvelSdk::SetApmCustomEvent>("SetApmCustomEvent")
        // (param) Adds to the log of the SDK's performance monitor.
        .Method<&YarvelSdk::SetApmCustomLog>("SetApmCustomLog")
        // (plugName, param, callback) Starts the SDK's plug-in, with the answer to the receiver's method named by
        // `callback`; "MicroCommunity" starts "Community", and "OfficialAd" "OfficialSeaAd". For that one,
        // "FlyingAdLog" and "CloudTranslation" the JSON's "userId" is copied to "sid", and a parameter that is no
        // JSON object, or has a "sid" already, is an error.
        .Method<&YarvelSdk::Start>("Start")
        // (manager, param, callback) Shares what the JSON describes through the SDK's sharing manager of that
        // name; the answer goes to the receiver's method named by `callback`.
        .Method<&YarvelSdk::Share>("Share")
        // (placementName, sid) Shows the user an advert of the placement, through the SDK's official advert
        // plug-in; `AdCallback` gets the answer.
        .Method<&YarvelSdk::ShowOverseaAd>("ShowOverseaAd")
        // (param, callback) Calls on the game's achievements as the JSON says; the callback becomes
        // `AchievementEvent` and gets the answer.
        .Method<&YarvelSdk::InvokeAchievementMethod>("InvokeAchievementMethod")
        // Opens the SDK's help desk.
        .Method<&YarvelSdk::Helper>("Helper")
        // (callback) Names the receiver's method that hears of the help desk's unread messages.
        .Method<&YarvelSdk::SetNoReadListener>("SetNoReadListener")
        // Asks the store for the player's review; the answer, to "ShowStoreReviewCallBack", finds no receiver and
        // is only logged.
        .Method<&YarvelSdk::ShowStoreReview>("ShowStoreReview")
        // Shows the privacy policy, through the SDK's policy plug-in.
        .Method<&YarvelSdk::ShowPrivacy>("ShowPrivacy")
        // Shows the licence agreement, through the SDK's policy plug-in.
        .Method<&YarvelSdk::ShowLicense>("ShowLicense")
        // (param) Does nothing.
        .Method<&YarvelSdk::ShowWebView>("ShowWebView")
        // (url, param) Does nothing.
        .Method<&YarvelSdk::OpenWebView>("OpenWebView")
        // (url) Does nothing.
        .Method<&YarvelSdk::OpenURL>("OpenURL")
        // (callback) Names the receiver's method that gets the answers of the voice recorder.
        .Method<&YarvelSdk::SetAudioCallback>("SetAudioCallback")
        // (openId) Starts the SDK's voice recorder for the user; gives "1" at once, as the SDK answers later.
        .Method<&YarvelSdk::InitializeAudio>("InitializeAudio")
        // Stops the SDK's voice recorder; gives "1" at once.
        .Method<&YarvelSdk::UnInitAudio>("UnInitAudio")
        // (targetLanguage) Starts recording speech, to be turned into text of that language.
        .Method<&YarvelSdk::StartRecordToText>("StartRecordToText")
        // Ends the recording; gives "1" at once.
        .Method<&YarvelSdk::StopRecordToText>("StopRecordToText")
        // Drops the recording; gives "1" at once.
        .Method<&YarvelSdk::CancelRecordToText>("CancelRecordToText")
        // (fileUrl) Plays the recording at that address.
        .Method<&YarvelSdk::PlayRecord>("PlayRecord");
}

}  // namespace gamehost
