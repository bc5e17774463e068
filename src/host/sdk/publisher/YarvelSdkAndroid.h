/*
 * Maps the SDK's operations to methods of the Java activity, which are called by name. The private
 * helpers decide how a call travels: posted to the UI thread, posted after a log line, or made at
 * once for its result. Operations without an activity method of their own go through
 * ExecuteSDKFuncSync or ExecuteSDKFuncAsync, with the SDK's method and a list of texts. Later
 * answers do not come back here but to the YarvelSdkCallBack receiver whose name was given. Init
 * has to run before the rest.
 */
#pragma once

#include "engine/device/Java.h"
#include "host/sdk/publisher/YarvelSdk.h"

namespace gamehost {

/// Forwards each operation to a method of the host activity, which carries the SDK. A Java failure is only logged.
class YarvelSdkAndroid final : public YarvelSdk {
public:
    using YarvelSdk::AccountCenter;

    // Posted calls made before this are logged and dropped, not kept for later.
    void Init(Arg language) override;
    void SetEnv(Arg env) override { Call("SetEnv", {env}); }
    // For a plug-in, `method` is the plug-in's name and the list starts with the plug-in's own
    // method, as in "PolicyPlugin" with "showPrivacy".
    OptionalText ExecuteSDKFuncSync(Arg method, const TextList& list) override;
    void ExecuteSDKFuncAsync(Arg callback, Arg method, const TextList& list) override;

    // Replaces LoginEvent even when the callback is empty, so an earlier callback no longer gets
    // answers.
    void Login(const TextCallback& loginEvent) override;
    void Logout(const TextCallback& logoutEvent) override;
    // `callback` is a receiver's name, not a function. It has to be in the table of
    // YarvelSdkCallBack for the answer to be taken up there.
    void SetBindAccountListener(Arg callback) override { Call("SetBindAccountListener", {callback}); }
    void AccountCenter() override { Call("AccountCenter"); }
    void ShowBindAccountPage() override { Call("ShowBindAccountPage"); }
    // Made at once on the calling thread, unlike the posted ShowSwitchAccountPage. The result is
    // ignored.
    void SwitchAccount() override { ExecuteSDKFuncSync("showSwitchAccountView", {}); }
    void ShowSwitchAccountPage() override { Call("ShowSwitchAccountPage"); }
    void OpenNoFeelLogin(bool open) override { LogAndCall("OpenNoFeelLogin", {open}); }
    void OpenMainlandIntercept(bool open) override { LogAndCall("OpenMainlandIntercept", {open}); }
    // The list carries only texts, so the switch goes as "1" for open and "0" for closed.
    void SwitchSilentLogin(bool open) override { ExecuteSDKFuncSync("switchSilentLogin", List(open ? "1" : "0")); }

    void Pay(Arg data, const TextCallback& payEvent) override;
    void GetChannelExtInfo(Arg channelName, Arg param, Arg callback) override;
    void GetProuctsByIds(const Values& list) override;
    void FetchProductsByIds(const Values& list) override;
    // The callback is stored for one answer at a time: a second query before the first answer
    // replaces it, and the newer callback then gets both.
    void GetPaymentWay(const TextCallback& callback) override;
    void QueryOutAppProducts(const TextCallback& callback) override;

    // Names a receiver that only logs the answer. Use SwitchLanguage to send it to another.
    void SetSdkLanguage(Arg language) override { SwitchLanguage(language, "SwitchLanguageCallBack"); }
    void SwitchLanguage(Arg type, Arg callback) override { LogAndCall("SwitchLanguage", {type, callback}); }
    void GetLanguageTypes(Arg callback) override { Call("GetLanguageTypes", {callback}); }
    // Waits for Java on the calling thread, and gives null if the call fails there.
    OptionalText GetCurrentLanguage() override { return CallData("GetCurrentLanguage"); }
    OptionalText GetSdkSysLanguageCode() override { return CallData("GetSdkSysLanguageCode"); }
    void TranslateText(Arg param) override;

    /// Throws when the activity's answer is no JSON object.
    OptionalText GetDeviceInfo(bool encode) override;
    // Returns the activity's text unchanged, while the bool overload parses it and adds "encode".
    // Pass an OptionalText: a bare string literal would pick the bool overload, since a pointer
    // converts to bool ahead of any class type.
    OptionalText GetDeviceInfo(Arg encode) override { return CallData("GetDeviceInfo", {encode}); }
    // Posted, with the answer going to the named receiver, so unlike the other two overloads it
    // does not hold up the caller.
    void GetDeviceInfo(Arg encode, Arg callback) override { Call("GetDeviceInfo", {encode, callback}); }
    OptionalText GetProperties(PropEnum prop) override { return CallData("GetProperties", {ToText(prop)}); }
    void AnalyzeIPAddress(Arg callback) override { Call("AnalyzeIPAddress", {callback}); }
    void SetPushTokenListener(const TextCallback& callback) override;

    // Logs its arguments, with tokens masked. StatsReport and ReportStatsEvent send theirs without
    // a log line.
    void EventReport(Arg plugName, Arg key, Arg value) override {
        LogAndCall("EventReport", {plugName, key, value});
    }
    void StatsReport(Arg key, Arg value) override { Call("StatsReport", {key, value}); }
    void SetReportTimeZone(Arg timeZone) override { Call("SetReportTimeZone", {timeZone}); }
    void ReportStatsEvent(Arg key, Arg value) override { Call("ReportStatsEvent", {key, value}); }
    OptionalText GetCloudLogUid() override { return CallData("GetCloudLogUid"); }
    void CheckAllUsingCloudLog(Arg param) override { Call("CheckAllUsingCloudLog", {param}); }
    void SetApmUserExtraInfo(Arg param) override { Call("SetApmUserExtraInfo", {param}); }
    void SetApmCustomException(Arg param) override { Call("SetApmCustomException", {param}); }
    void SetApmCustomEvent(Arg param) override { Call("SetApmCustomEvent", {param}); }
    void SetApmCustomLog(Arg param) override { Call("SetApmCustomLog", {param}); }

    /// Throws, with nothing sent, when a plug-in needs a "sid" that cannot be added to `param`.
    void Start(Arg plugName, Arg param, Arg callback) override;
    void Share(Arg manager, Arg param, Arg callback) override { LogAndCall("Share", {manager, param, callback}); }
    void ShowOverseaAd(Arg placementName, Arg sid) override;
    void InvokeAchievementMethod(Arg param, const TextCallback& callback) override;
    void Helper() override { Call("Helper", {"", "", ""}); }
    void SetNoReadListener(Arg callback) override { Call("SetNoReadListener", {callback}); }
    void ShowStoreReview() override { Call("ShowStoreReview", {"ShowStoreReviewCallBack"}); }
    void ShowPrivacy() override { ExecuteSDKFuncSync("PolicyPlugin", List("showPrivacy")); }
    void ShowLicense() override { ExecuteSDKFuncSync("PolicyPlugin", List("showLicense")); }

    void SetAudioCallback(Arg callback) override { Call("SetAudioCallback", {callback}); }
    // The "1" it returns does not show that the audio is ready, because the method has only been
    // posted by then.
    OptionalText InitializeAudio(Arg openId) override { return CallDataInMain("InitializeAudio", {openId}); }
    OptionalText UnInitAudio() override { return CallDataInMain("UnInitAudio"); }
    void StartRecordToText(Arg targetLanguage) override { Call("StartRecordToText", {targetLanguage}); }
    OptionalText StopRecordToText() override { return CallDataInMain("StopRecordToText"); }
    OptionalText CancelRecordToText() override { return CallDataInMain("CancelRecordToText"); }
    void PlayRecord(Arg fileUrl) override { Call("PlayRecord", {fileUrl}); }

private:
    // Gives a present list in the order of the arguments: List("translateText", param) holds the
    // method first and its parameter second.
    static TextList List(const auto&... texts) { return std::vector<std::string>{ToText(texts)...}; }

    /// The method runs later on the UI thread, in the order of posting.
    void Call(const char* method, JavaArguments arguments = {}) const;
    // Logs before it calls, so the line appears even when there is no activity yet and nothing is
    // sent.
    void LogAndCall(const char* method, JavaArguments arguments) const;
    /// As `Call`; the answer is always "1".
    OptionalText CallDataInMain(const char* method, JavaArguments arguments = {}) const;
    /// Waits for the method's result.
    OptionalText CallData(const char* method, const JavaArguments& arguments = {}) const;

    /// Null until `Init`.
    JavaObject m_activity;
};

}  // namespace gamehost
