/*
 * Carries out the SDK operations that take more than a plain forward. Requests leave by two ways:
 * Call posts to the UI thread and gives nothing back, while CallData invokes the activity directly
 * and returns its result. Where a script passes a callback, it is stored in the matching event
 * before the request goes out, and the answer arrives later through YarvelSdkCallBack. Init has to
 * come first, since it fetches the activity that both ways use.
 */
#include "host/sdk/publisher/YarvelSdkAndroid.h"

#include "base/Json.h"
#include "base/Text.h"
#include "base/Tokens.h"
#include "engine/device/Permissions.h"
#include "host/sdk/SafeCall.h"
#include "lua/Reference.h"

namespace gamehost {
namespace {

// Masks the finished text, so that a token inside an argument is covered too. That text is then
// passed as an argument, which keeps braces in logged JSON from being read as placeholders.
void Log(std::string_view format, const auto&... arguments) {
    EngineLog::Info("[Yarvel] {0}", MaskTokens(Format(format, arguments...)));
}

// An absent list becomes an empty array, so the Java method does not get a null in its place.
JavaValue ToJavaArray(const YarvelSdk::TextList& list) {
    return list ? std::vector<JavaValue>(list->begin(), list->end()) : std::vector<JavaValue>();
}

// Whatever is not nil, a boolean or a number is written as its text.
json::value ToJsonValue(const lua::Value& value) {
    if (value.IsNil()) return nullptr;
    if (value.Is<bool>()) return value.As<bool>();
    if (value.Is<double>()) return value.As<double>();
    if (value.Is<std::int64_t>()) return value.As<std::int64_t>();
    return json::string(value.ToString());
}

// A list of "a", true and nil becomes ["a",true,null], and an empty list becomes [].
std::string ToJsonArray(const YarvelSdk::Values& list) {
    json::array items;
    for (const lua::Value& value : list) items.push_back(ToJsonValue(value));
    return ToJson(items);
}

// An absent text is parsed as an empty one, which is not JSON, so it throws too. `what` names the
// text in the error.
json::object ParseObject(const OptionalText& text, std::string_view what) {
    auto parsed = ParseJson(text.value_or(""));
    if (!parsed || !parsed->is_object()) throw Error("{0} is not a JSON object", what);
    return std::move(parsed->get_object());
}

/// Some plug-ins know the user's id under the name "sid".
std::string WithSid(const OptionalText& param) {
    json::object members = ParseObject(param, "the plug-in's parameter");
    if (const json::value* userId = members.if_contains("userId")) {
        if (!userId->is_string()) throw Error("the plug-in's \"userId\" is not a text");
        // emplace does not overwrite. {"userId":"7"} gains "sid":"7", but an object that already
        // has a "sid" is refused, even if the values agree. Without a "userId" no "sid" is added.
        if (!members.emplace("sid", json::value(*userId)).second)
            throw Error("the plug-in's parameter already has a \"sid\"");
    }
    return ToJson(members);
}

// ToJson supplies the quotes and escapes of both values, so the template has no quotes around {0}
// and {1}. The doubled braces come out as single ones.
std::string AdvertRequest(const std::string& placementName, const std::string& sid) {
    return Format(
        "{{\r\n"
        "            \"adPlatform\": \"1\",\r\n"
        "            \"adType\": \"1\",\r\n"
        "            \"business\": \"2\",\r\n"
        "            \"place\": {0},\r\n"
        "            \"userId\": {1}\r\n"
        "        }}",
        ToJson(json::string(placementName)), ToJson(json::string(sid)));
}

}  // namespace

void YarvelSdkAndroid::Init(Arg language) {
    Log("Init: {0}", language);
    // Has to precede the calls below, because Call drops a request while there is no activity.
    m_activity = JavaObject::Activity();
    // The three listeners are posted ahead of InitSDK, and posted calls run in order, so they are
    // in place when the SDK starts. The first argument names the receiver of the answers.
    ExecuteSDKFuncAsync("BindStatueCallBack", "setBindAccountListener", {});
    ExecuteSDKFuncAsync("UnReadMsgCallBack", "CSPlugin", List("setNoReadListener"));
    ExecuteSDKFuncAsync("ReceiptCallBack", "setReceiptListener", {});

    constexpr std::string_view kPermission = "android.permission.POST_NOTIFICATIONS";
    if (!Permissions::IsGranted(kPermission)) Permissions::Request(kPermission);

    Call("InitSDK", {language});
    // A default that logs only the mask. A later SetPushTokenListener replaces it, and another
    // Init puts it back.
    static const TextCallback logToken = [](Arg) { EngineLog::Warning("【sdk push Token: [{0}]", kMaskedToken); };
    SetPushTokenListener(logToken);
}

OptionalText YarvelSdkAndroid::ExecuteSDKFuncSync(Arg method, const TextList& list) {
    return CallData("ExecuteSDKFuncSync", {method, ToJavaArray(list)});
}

void YarvelSdkAndroid::ExecuteSDKFuncAsync(Arg callback, Arg method, const TextList& list) {
    Call("ExecuteSDKFuncAsync", {callback, method, ToJavaArray(list)});
}

void YarvelSdkAndroid::Login(const TextCallback& loginEvent) {
    Log("Login: {0}", static_cast<bool>(loginEvent));
    // Wrapped, so that the answer to a log-in without a callback does not count as unexpected.
    LoginEvent = [loginEvent](Arg data) { loginEvent(data); };
    Call("Login");
}

void YarvelSdkAndroid::Logout(const TextCallback& logoutEvent) {
    Log("Logout: {0}", static_cast<bool>(logoutEvent));
    // Stored unwrapped, unlike in Login: after a log-out without a callback, the receiver logs
    // that the event is null.
    LogoutEvent = logoutEvent;
    Call("Logout");
}

void YarvelSdkAndroid::Pay(Arg data, const TextCallback& payEvent) {
    // Set before the request leaves, so that the answer finds this callback and not that of an
    // earlier payment.
    PayEvent = payEvent;
    LogAndCall("Pay", {data});
}

void YarvelSdkAndroid::GetChannelExtInfo(Arg channelName, Arg param, Arg callback) {
    Log("GetChannelExtInfo: {0}, {1}, {2}", channelName, param, callback);
    // The activity has no method of its own for this.
    Call("GetProuctsByIds", {"", param, callback});
}

void YarvelSdkAndroid::GetProuctsByIds(const Values& list) {
    const std::string ids = ToJsonArray(list);
    Log("finaleParam {0}", ids);
    // This receiver only logs the products. Those of FetchProductsByIds go on to scripts through
    // FetchProductsEvent.
    Call("GetProuctsByIds", {"", ids, "GetProductsCallBack"});
}

void YarvelSdkAndroid::FetchProductsByIds(const Values& list) {
    Call("FetchProductsByIds", {ToJsonArray(list), "FetchProductsCallBack"});
}

void YarvelSdkAndroid::GetPaymentWay(const TextCallback& callback) {
    GetPaymentWayEvent = callback;
    Call("GetPaymentWay", {"GetPaymentWayCallBack"});
}

void YarvelSdkAndroid::QueryOutAppProducts(const TextCallback& callback) {
    QueryOutAppProductsEvent = callback;
    Call("QueryOutAppProducts", {"QueryOutAppProductsCallBack"});
}

void YarvelSdkAndroid::TranslateText(Arg param) {
    // The answer goes to TranslateEvent, which this method does not fill, so the script has to set
    // it beforehand.
    ExecuteSDKFuncAsync("CloudTranslationCallBack", "CloudTranslationPlugin", List("translateText", param));
}

OptionalText YarvelSdkAndroid::GetDeviceInfo(bool encode) {
    Log("GetDeviceInfo: {0}", encode);
    const OptionalText code = encode ? "1" : "0";
    // `code` is a text, so this calls the overload that asks the activity. If that fails in Java,
    // the result is null and ParseObject throws.
    json::object info = ParseObject(GetDeviceInfo(code), "the SDK's device information");
    // Records which form was asked for, replacing a member of the same name: true gives
    // "encode":"1".
    info["encode"] = *code;
    return ToJson(info);
}

void YarvelSdkAndroid::SetPushTokenListener(const TextCallback& callback) {
    PushTokenEvent = callback;
    Call("SetPushTokenListener", {"PushTokenCallBack"});
}

void YarvelSdkAndroid::Start(Arg plugName, Arg param, Arg callback) {
    // Lower case is used only for comparing, so "MicroCommunity" and "microcommunity" both start
    // "Community". A plug-in that is not renamed is passed on in the caller's spelling.
    const std::string name = ToLower(ToText(plugName));
    if (name == "microcommunity") return Call("Start", {"Community", param, callback});
    if (name == "officialad") return Call("Start", {"OfficialSeaAd", WithSid(param), callback});
    const bool needsSid = name == "flyingadlog" || name == "cloudtranslation";
    Call("Start", {plugName, needsSid ? WithSid(param) : param, callback});
}

void YarvelSdkAndroid::ShowOverseaAd(Arg placementName, Arg sid) {
    EngineLog::Info("Show Ad{0}, {1}", sid, placementName);
    const std::string request = AdvertRequest(ToText(placementName), ToText(sid));
    Log("Show Ad data: {0}", request);
    ExecuteSDKFuncAsync("OfficialAdCallBack", "OfficialAdPlugin", List("handleMediation", request));
}

void YarvelSdkAndroid::InvokeAchievementMethod(Arg param, const TextCallback& callback) {
    AchievementEvent = callback;
    Call("InvokeAchievementMethod", {param});
}

void YarvelSdkAndroid::Call(const char* method, JavaArguments arguments) const {
    if (!m_activity) return EngineLog::Info("{0} cannot reach the SDK before Init", method);
    TryJava([&] {
        // Runs after Call may have returned, so it holds its own activity and arguments. `method`
        // is kept as a bare pointer: pass a string literal, or text that outlives the posted call.
        JavaObject::RunOnUiThread([activity = m_activity, method, arguments = std::move(arguments)] {
            activity.Invoke(method, arguments);
        });
    });
}

void YarvelSdkAndroid::LogAndCall(const char* method, JavaArguments arguments) const {
    std::vector<std::string> texts;
    // Null arguments are logged as empty texts, which keeps the positions readable: "en" and null
    // give "en, ".
    for (const JavaValue& argument : arguments) texts.push_back(argument.IsNull() ? "" : argument.ToString());
    Log("{0}: {1}", method, Join(texts, ", "));
    Call(method, std::move(arguments));
}

OptionalText YarvelSdkAndroid::CallDataInMain(const char* method, JavaArguments arguments) const {
    Call(method, std::move(arguments));
    // Says only that the request was handed to Call. It is "1" before Init too, when nothing is
    // sent.
    return "1";
}

OptionalText YarvelSdkAndroid::CallData(const char* method, const JavaArguments& arguments) const {
    OptionalText result;
    // Invoked on the calling thread, not posted. If it throws, `result` stays null, so a null
    // answer can mean a failure.
    TryJava([&] { result = m_activity.Invoke(method, arguments).As<OptionalText>(); });
    return result;
}

}  // namespace gamehost
