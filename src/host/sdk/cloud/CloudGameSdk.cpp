/*
 * Starts the cloud-play SDK through Java, opens its account and pay scenes, and carries requests
 * in and results out. `Init` leads to `StartSdk`, whose listener opens the scenes once the SDK
 * reports success; until then the scene objects are empty and `Request` drops what it is given.
 * Results arrive on the SDK's threads, and each listener queues them for the main thread, where
 * the static callbacks run.
 */
#include "host/sdk/cloud/CloudGameSdk.h"

#include "base/Tokens.h"
#include "host/core/MainThreadDispatcher.h"
#include "host/sdk/SafeCall.h"

namespace gamehost {
namespace {

JavaObject sdkInstance;
JavaObject accountScene;
JavaObject payScene;

std::string Qualified(std::string_view name) {
    return Format("com.playhost.cloudplay.gamesdk.{0}", name);
}

// Unique within the process only: the first call gives "client_1", the second "client_2".
std::string NewClientId() {
    static int count = 0;
    return Format("client_{0}", ++count);
}

void Request(const JavaObject& scene, std::string_view method, const auto&... arguments) {
    if (scene) TryJava([&] { scene.Call(method, arguments...); });
}

// The listeners are called on the SDK's threads, each with a result first.

bool IsSuccess(const JavaArguments& arguments) {
    return arguments.at(0).As<JavaObject>().Call<bool>("isSuccess");
}

void OnCheckTokenResult(const JavaArguments& arguments) {
    // The captures are evaluated here, on the SDK's thread, so only plain values cross to the main
    // thread and not the Java arguments.
    MainThreadDispatcher::Enqueue([success = IsSuccess(arguments), text = arguments.at(1).As<OptionalText>()] {
        EngineLog::Info("onCheckTokenResult {0} {1}", success, kMaskedToken);
        CloudGameSdk::TokenCallback(success, text);
        EngineLog::Info("onCheckTokenResult end {0} {1}", success, kMaskedToken);
    });
}

// The procedure keeps a reference to the callback, not a copy. The argument must therefore outlive
// the listener, as the static members passed by `OpenScenes` do, and a callback that is set after
// the scenes were opened is still the one that gets called.
JavaProcedure PayReport(const CloudGameSdk::PayCallback& callback) {
    return [&callback](const JavaArguments& arguments) {
        const auto orderId = arguments.at(1).As<OptionalText>();
        const auto message = arguments.at(0).As<JavaObject>().Get<OptionalText>("message");
        MainThreadDispatcher::Enqueue(
            [=, &callback, success = IsSuccess(arguments)] { callback(success, orderId, message); });
    };
}

JavaObject OpenScene(std::string_view name, const std::map<std::string, JavaProcedure>& listener) {
    // For "PayScene" this ends in "scenes.api.PayScene", and the listener's name in
    // "scenes.api.PayScene$SceneListener"; the "$" is how Java names a nested type at run time.
    const std::string className = Qualified(Format("scenes.api.{0}", name));
    auto scene = sdkInstance.Call<JavaObject>("getScene", JavaClass(className));
    scene.Call("setSceneListener", JavaObject::Proxy(className + "$SceneListener", listener));
    return scene;
}

void OpenScenes() {
    accountScene = OpenScene("AccountScene", {{"onCheckTokenResult", OnCheckTokenResult}});
    payScene = OpenScene("PayScene", {{"onSendPayOrderResult", PayReport(CloudGameSdk::SendPayCallback)},
                                      {"onClientPayResult", PayReport(CloudGameSdk::PayResultCallback)}});
}

void OnInitResult(const JavaArguments& arguments) {
    MainThreadDispatcher::Enqueue([success = IsSuccess(arguments)] {
        EngineLog::Info("onResult {0}", success);
        // The scenes are opened before the callback runs, so it can already send requests. After a
        // failed start they are not opened, and when opening them fails, the callback gets false
        // although the SDK itself reported success.
        CloudGameSdk::InitCallbackLua(success && TryJava(OpenScenes));
        EngineLog::Info("onResult end {0}", success);
    });
}

void StartSdk() {
    sdkInstance = JavaClass(Qualified("GameSdk")).Call<JavaObject>("getInstance");
    const auto callback = JavaObject::Proxy(Qualified("base.InitCallBack"), {{"onResult", OnInitResult}});
    sdkInstance.Call("init", JavaObject::Activity(), NewClientId(), callback);
}

}  // namespace

void CloudGameSdk::Init() {
    // False is reported from here only when the SDK is not streaming the game or `StartSdk` fails.
    // Otherwise the answer comes later, from `OnInitResult`.
    if (!isRunningCloud() || !TryJava(StartSdk)) InitCallbackLua(false);
    EngineLog::Info("Init_end");
}

bool CloudGameSdk::isRunningCloud() const {
    // Stays false when the Java call fails, so a device without the SDK's class counts as not
    // streamed.
    bool running = false;
    TryJava([&] { running = JavaClass(Qualified("GameSdk")).Call<bool>("isRunningCloud"); });
    return running;
}

void CloudGameSdk::requestAuthToken() {
    Request(accountScene, "requestAuthToken");
}

void CloudGameSdk::reportLoginResult(bool success, const OptionalText& message) {
    Request(accountScene, "reportLoginResult", success, message);
}

void CloudGameSdk::reportOrderRequest(const OptionalText& orderId, bool success, const OptionalText& message) {
    Request(payScene, "reportOrderRequest", orderId, success, message);
}

void CloudGameSdk::sendPayOrder(const OptionalText& orderId, std::int64_t orderAmount, const OptionalText& goodsId,
                                const OptionalText& goodsName, const OptionalText& extra) {
    Request(payScene, "sendPayOrder", orderId, orderAmount, goodsId, goodsName, extra);
}

}  // namespace gamehost
