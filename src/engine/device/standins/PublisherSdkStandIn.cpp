#include "engine/device/standins/DeviceEvents.h"
#include "engine/device/standins/StandIns.h"

namespace gamehost {
namespace {

constexpr int kNone = -1;
constexpr const char* kSuccess = R"({"status":"1"})";
constexpr const char* kNoAccount = R"({"status":"0","memo":"this device has no account"})";

/// A method of the activity that has an answer: as its result, or as a message to the receiver.
struct Operation {
    const char* method;
    /// The argument that names the receiver's method, where that is not always `receiver`.
    int receiverArgument = kNone;
    const char* receiver = nullptr;
    /// The argument that picks the answer, where the device file has a map of answers.
    int keyArgument = kNone;
    /// For a device file that says nothing. Without one, no message is sent.
    const char* fallback = nullptr;
};

constexpr Operation kOperations[] = {
    {.method = "InitSDK", .receiver = "InitCallBack", .fallback = kSuccess},
    {.method = "Login", .receiver = "LoginCallBack", .fallback = kNoAccount},
    {.method = "Pay", .receiver = "PayCallBack", .fallback = kNoAccount},
    {.method = "Logout", .receiver = "LogoutCallBack", .fallback = kSuccess},
    {.method = "InvokeAchievementMethod", .receiver = "AchievementCallBack"},
    {.method = "ExecuteSDKFuncAsync", .receiverArgument = 0, .keyArgument = 1},
    {.method = "Start", .receiverArgument = 2, .keyArgument = 0},
    {.method = "GetDeviceInfo", .receiverArgument = 1, .fallback = "{}"},
    {"SetNoReadListener", 0},
    {"SetBindAccountListener", 0},
    {"GetProuctsByIds", 2},
    {"FetchProductsByIds", 1},
    {"GetPaymentWay", 0},
    {"SwitchLanguage", 1},
    {"GetLanguageTypes", 0},
    {"Share", 2},
    {"ShowStoreReview", 0},
    {"AnalyzeIPAddress", 0},
    {"SetAudioCallback", 0},
    {"QueryOutAppProducts", 0},
    {"SetPushTokenListener", 0},
    {.method = "ExecuteSDKFuncSync", .keyArgument = 0},
    {.method = "GetProperties", .keyArgument = 0},
    {"GetCurrentLanguage"},
    {"GetSdkSysLanguageCode"},
    {"GetCloudLogUid"},
};

void Send(const std::string& method, const OptionalText& data) {
    Phone::SendMessage("YarvelSdk", method, data);
}

JavaValue Answer(const Operation& operation, const JavaArguments& arguments) {
    const auto text = [&](int index) {
        return index != kNone && index < std::ssize(arguments) ? arguments[index].As<OptionalText>()
                                                               : std::nullopt;
    };
    const DeviceEntry sdk = DeviceEntry::Of("sdk");
    DeviceEntry described = sdk[operation.method];
    if (const auto key = text(operation.keyArgument)) described = described[*key];

    OptionalText answer = described.Text();
    if (!answer && operation.fallback) answer = operation.fallback;
    const OptionalText receiver = operation.receiver ? operation.receiver : text(operation.receiverArgument);
    if (receiver && answer) Send(*receiver, answer);

    if (operation.method == std::string_view("InitSDK"))
        DeviceEvents::Play(sdk["messages"],
                           [](DeviceEntry message) { Send(message["method"].Text(""), message["data"].Text()); });
    return answer.value_or("");
}

}  // namespace

void InstallPublisherSdkStandIn() {
    StandIn& activity = *Phone::Activity();
    for (const Operation& operation : kOperations)
        activity.Method(operation.method, std::bind_front(Answer, operation));
    activity.Accept({"SetEnv",
                     "AccountCenter",
                     "ShowBindAccountPage",
                     "ShowSwitchAccountPage",
                     "OpenNoFeelLogin",
                     "OpenMainlandIntercept",
                     "Helper",
                     "EventReport",
                     "StatsReport",
                     "SetReportTimeZone",
                     "ReportStatsEvent",
                     "CheckAllUsingCloudLog",
                     "SetApmUserExtraInfo",
                     "SetApmCustomException",
                     "SetApmCustomEvent",
                     "SetApmCustomLog",
                     "InitializeAudio",
                     "UnInitAudio",
                     "StartRecordToText",
                     "StopRecordToText",
                     "CancelRecordToText",
                     "PlayRecord"});
}

}  // namespace gamehost
