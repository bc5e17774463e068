#include "engine/device/standins/DeviceEntry.h"
#include "engine/device/standins/StandIns.h"

namespace gamehost {
namespace {

constexpr std::string_view kPackage = "com.playhost.cloudplay.gamesdk";

void Report(const JavaObject& listener, const char* method, bool success, const JavaValue& text) {
    const auto result = StandIn::New(Format("{0}.base.Result", kPackage));
    result->Unnoted().Answer("isSuccess", success).Field("message", success ? "" : "this device has no account");
    Phone::PostToUiThread([=] { listener.Call(method, JavaObject(result), text); });
}

/// The class of a scene doubles as the scene.
StandIn& InstallScene(std::string_view name) {
    StandIn& scene = Phone::Class(Format("{0}.scenes.api.{1}", kPackage, name));
    return scene.Procedure("setSceneListener",
                           [&scene](const JavaArguments& arguments) { scene.Field("listener", arguments.at(0)); });
}

}  // namespace

void InstallCloudPlayStandIns() {
    const DeviceEntry described = DeviceEntry::Of("cloud_play");
    StandIn& sdk = Phone::Class(Format("{0}.GameSdk", kPackage));
    sdk.Answer("isRunningCloud", described.IsObject())
        .Method("getInstance", [&sdk](const JavaArguments&) { return JavaClass(sdk.ClassName()); })
        .Method("getScene", [](const JavaArguments& arguments) { return arguments.at(0); })
        .Procedure("init", [](const JavaArguments& arguments) {
            Report(arguments.back().As<JavaObject>(), "onResult", true, {});
        });

    StandIn& account = InstallScene("AccountScene");
    account.Accept({"reportLoginResult"})
        .Procedure("requestAuthToken", [&account, described](const JavaArguments&) {
            const OptionalText token = described["token"].Text();
            Report(account.Read("listener").As<JavaObject>(), "onCheckTokenResult", token.has_value(), token);
        });

    StandIn& pay = InstallScene("PayScene");
    pay.Accept({"reportOrderRequest"})
        .Procedure("sendPayOrder", [&pay, described](const JavaArguments& arguments) {
            const auto listener = pay.Read("listener").As<JavaObject>();
            Report(listener, "onSendPayOrderResult", true, arguments.at(0));
            Report(listener, "onClientPayResult", described["pays"].Bool(false), arguments.at(0));
        });
}

}  // namespace gamehost
