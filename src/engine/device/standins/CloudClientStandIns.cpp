#include <thread>

#include "engine/core/Guard.h"
#include "engine/device/standins/DeviceEvents.h"
#include "engine/device/standins/StandIns.h"

namespace gamehost {
namespace {

enum Command {
    kLogout = 101,
    kGetDeviceInfo = 103,
    kGetDeviceConfig = 104,
    kSaveFile = 200,
    kGetFile = 201,
    kDeleteFile = 202
};

/// Over those of the device file; absent for a deleted one. Requests come one at a time.
std::map<std::string, OptionalText> savedFiles;

DeviceEntry Client() {
    return DeviceEntry::Of("cloud_client");
}

/// The one object of a class whose constructor takes no arguments.
StandIn& InstallPlugIn(std::string_view name) {
    const auto object = StandIn::New(Format("com.tovix.cxsdk.{0}", name));
    Phone::Class(object->ClassName()).Unnoted().Answer("<init>", JavaObject(object));
    return *object;
}

JavaObject NewBundle(const std::map<std::string, JavaValue>& values) {
    const auto getter = [&](const JavaValue& missing) {
        return [values, missing](const JavaArguments& arguments) {
            const auto entry = values.find(arguments.at(0).As<std::string>());
            return entry == values.end() ? missing : entry->second;
        };
    };
    const auto bundle = StandIn::New("android.os.Bundle");
    bundle->Unnoted()
        .Method("getInt", getter(0))
        .Method("getBoolean", getter(false))
        .Method("getString", getter({}));
    return JavaObject(bundle);
}

/// The result under its key in the bundle; nothing for a request that fails.
std::optional<std::pair<std::string, JavaValue>> Serve(int command, const json::value& data) {
    if (!Client() || Client()["failing_commands"].Lists(ToText(command))) return std::nullopt;
    const std::string path = FindText(data, "path").value_or("");
    switch (command) {
        case kLogout: return {{"loginOutResult", Client()["logout"].Text(R"({"status":"1"})")}};
        case kGetDeviceInfo: return {{"getDeviceInfoResult", Client()["device_info"].Text()}};
        case kGetDeviceConfig: return {{"getDeviceConfigResult", Client()["device_config"].Text("{}")}};
        case kSaveFile:
        case kDeleteFile: savedFiles[path] = FindText(data, "fileText"); return {{"result", JavaValue()}};
        case kGetFile: {
            const OptionalText text =
                savedFiles.contains(path) ? savedFiles[path] : Client()["files"][path].Text();
            if (text) return {{"result", text}};
            return std::nullopt;
        }
        default: return std::nullopt;
    }
}

void AnswerRequest(const JavaObject& callback) {
    const auto request = StandIn::New("com.tovix.cxsdk.Request");
    for (const char* setter : {"putInt", "putString"}) {
        request->Procedure(setter, [self = request.get()](const JavaArguments& arguments) {
            self->Field(arguments.at(0).As<std::string>(), arguments.at(1));
        });
    }
    callback.Call("onBuild", JavaObject(request));

    const int command = request->Read("messageType").As<int>();
    const json::value data = *ParseJson(request->Read("data").As<std::string>());
    std::map<std::string, JavaValue> values = {{"messageType", command},
                                               {"cookie", FindInteger(data, "cookie").value_or(0)}};
    const auto result = Serve(command, data);
    if (result) values.insert(*result);
    callback.Call(result ? "onSuccess" : "onFail", NewBundle(values));
}

void SendRequest(const JavaArguments& arguments) {
    const auto callback = arguments.at(1).As<JavaObject>();
    if (!Client()["answers_on_thread"].Bool(false)) return AnswerRequest(callback);
    std::thread([&] { Guard([&] { AnswerRequest(callback); }); }).join();
}

/// Succeeds only with the answer that the device file has under `member`.
JavaProcedure Transaction(const char* member) {
    return [answer = Client()[member].Text()](const JavaArguments& arguments) {
        Phone::PostToUiThread([answer, callback = arguments.back().As<JavaObject>()] {
            callback.Call(answer ? "onSuccess" : "onFail", answer.value_or("this device has no account"));
        });
    };
}

void InstallReceiver() {
    StandIn& receiver = InstallPlugIn("CirrixCustomizeReceiver");
    const auto pushLogout = [&receiver](DeviceEntry) {
        if (const auto callback = receiver.Read("callback").As<JavaObject>())
            callback.Call("onRecv", NewBundle({{"messageType", kLogout}, {"isMicroLogout", true}}));
    };
    receiver.Procedure("stopListen", [&receiver](const JavaArguments&) { receiver.Field("callback", {}); })
        .Procedure("startListen", [&receiver, pushLogout](const JavaArguments& arguments) {
            receiver.Field("callback", arguments.at(1));
            DeviceEvents::Play(Client()["logouts"], pushLogout);
        });
}

}  // namespace

void InstallCloudClientStandIns() {
    InstallReceiver();
    InstallPlugIn("CirrixSyncCustomizeRequest").Procedure("send", SendRequest);
    InstallPlugIn("CirrixASyncCustomizeRequest").Accept({"send"});
    InstallPlugIn("CirrixLogin").Procedure("login", Transaction("login"));
    InstallPlugIn("CirrixPay").Procedure("pay", Transaction("pay"));
}

}  // namespace gamehost
