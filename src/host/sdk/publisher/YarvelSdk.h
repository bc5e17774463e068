#pragma once

#include "host/sdk/publisher/YarvelEvent.h"

namespace gamehost {

namespace lua {
class Value;
}

enum class PropEnum { channelType, game, media };

/// The publisher's SDK for accounts, payments and services, as scripts see it. Main thread only.
///
/// An operation that an implementation does not offer does nothing, or gives the empty text. A text named
/// `callback` is the method of `YarvelSdkCallBack` that gets the answer.
class YarvelSdk : public YarvelEvent {
public:
    using Arg = const OptionalText&;
    using TextList = std::optional<std::vector<std::string>>;
    using Values = std::vector<lua::Value>;

    /// Made at first use, together with the receiver, and kept for the process. It is `YarvelSdkAndroid`, unless
    /// the setting "offline_sdk" asks for `YarvelSdkDefault`.
    static const std::shared_ptr<YarvelSdk>& Instance();

    OptionalText YarvelSdkVersion = "2.0.26";

    /// Nothing reaches the SDK before this.
    virtual void Init(Arg /*languageCode*/) {}
    virtual void Uninit() {}
    virtual void SetEnv(Arg /*env*/) {}
    virtual OptionalText ExecuteSDKFuncSync(Arg /*method*/, const TextList&) { return ""; }
    virtual void ExecuteSDKFuncAsync(Arg /*callback*/, Arg /*method*/, const TextList&) {}

    // Accounts.
    virtual void Login(const TextCallback& loginEvent) = 0;
    virtual void Logout(const TextCallback& logoutEvent) = 0;
    virtual void SetBindAccountListener(Arg /*callback*/) {}
    virtual void AccountCenter() {}
    virtual void AccountCenter(Arg /*jsonString*/) {}
    virtual void ShowBindAccountPage() {}
    virtual void SwitchAccount() {}
    virtual void ShowSwitchAccountPage() {}
    virtual void OpenNoFeelLogin(bool /*open*/) {}
    virtual void OpenMainlandIntercept(bool /*open*/) {}
    virtual void SwitchSilentLogin(bool /*open*/) {}

    // Payments and products.
    virtual void Pay(Arg param, const TextCallback& payEvent) = 0;
    virtual void GetChannelExtInfo(Arg /*channelName*/, Arg /*param*/, Arg /*callback*/) {}
    virtual void GetProuctsByIds(const Values&) {}
    virtual void FetchProductsByIds(const Values&) {}
    virtual void GetPaymentWay(const TextCallback&) {}
    virtual void QueryOutAppProducts(const TextCallback&) {}
    virtual OptionalText GetStorefrontInfo() { return ""; }

    // Languages.
    virtual void SetSdkLanguage(Arg /*languageCode*/) {}
    virtual void SwitchLanguage(Arg /*languageCode*/, Arg /*callback*/) {}
    virtual void GetLanguageTypes(Arg /*callback*/) {}
    virtual OptionalText GetCurrentLanguage() { return ""; }
    virtual OptionalText GetSdkSysLanguageCode() { return ""; }
    virtual void TranslateText(Arg /*param*/) {}

    // The device.
    virtual OptionalText GetDeviceInfo(bool encode) = 0;
    virtual OptionalText GetDeviceInfo(Arg /*encode*/) { return ""; }
    virtual void GetDeviceInfo(Arg /*encode*/, Arg /*callback*/) {}
    virtual OptionalText GetProperties(PropEnum prop) = 0;
    virtual void AnalyzeIPAddress(Arg /*callback*/) {}
    virtual void SetGlobalNotificationListener(Arg /*callback*/) {}
    virtual void SetPushTokenListener(const TextCallback&) {}

    // Statistics and monitoring.
    virtual void EventReport(Arg /*plugName*/, Arg /*eventKey*/, Arg /*eventValue*/) {}
    virtual void StatsReport(Arg /*eventKey*/, Arg /*eventValue*/) {}
    virtual void SetReportTimeZone(Arg /*timeZone*/) {}
    virtual void ReportStatsEvent(Arg /*eventKey*/, Arg /*eventValue*/) {}
    virtual OptionalText GetReportBaseInfo(Arg /*encode*/) { return ""; }
    virtual OptionalText GetCloudLogUid() { return ""; }
    virtual void CheckAllUsingCloudLog(Arg /*param*/) {}
    virtual void SetApmUserExtraInfo(Arg /*param*/) {}
    virtual void SetApmCustomException(Arg /*param*/) {}
    virtual void SetApmCustomEvent(Arg /*param*/) {}
    virtual void SetApmCustomLog(Arg /*param*/) {}

    // Plug-ins and pages.
    virtual void Start(Arg /*plugName*/, Arg /*param*/, Arg /*callback*/) {}
    virtual void Share(Arg /*manager*/, Arg /*param*/, Arg /*callback*/) {}
    virtual void ShowOverseaAd(Arg /*placementName*/, Arg /*sid*/) {}
    virtual void InvokeAchievementMethod(Arg /*param*/, const TextCallback&) {}
    virtual void Helper() {}
    virtual void SetNoReadListener(Arg /*callback*/) {}
    virtual void ShowStoreReview() {}
    virtual void ShowPrivacy() {}
    virtual void ShowLicense() {}
    virtual void ShowWebView(Arg /*param*/) {}
    virtual void OpenWebView(Arg /*url*/, Arg /*param*/) {}
    virtual void OpenURL(Arg /*url*/) {}

    // Voice recording.
    virtual void SetAudioCallback(Arg /*callback*/) {}
    virtual OptionalText InitializeAudio(Arg /*openId*/) { return ""; }
    virtual OptionalText UnInitAudio() { return ""; }
    virtual void StartRecordToText(Arg /*targetLanguage*/) {}
    virtual OptionalText StopRecordToText() { return ""; }
    virtual OptionalText CancelRecordToText() { return ""; }
    virtual void PlayRecord(Arg /*fileUrl*/) {}
};

}  // namespace gamehost
