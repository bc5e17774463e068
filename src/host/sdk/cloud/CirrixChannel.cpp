/*
 * Sends numbered requests to the Java plug-in and routes what comes back to handlers by its
 * messageType. A synchronous request is filled in and answered through a proxy while the send call
 * runs; an asynchronous one is a single JSON text, and incoming messages reach OnRecv once
 * StartListening has been called. The cookie ties an answer to the parameters of its request,
 * which are stored before sending and dropped afterwards. InitEnv has to succeed before anything
 * is sent.
 */
#include "host/sdk/cloud/CirrixChannel.h"

#include <mutex>

#include "base/Json.h"
#include "base/ScopeExit.h"
#include "base/Utf.h"
#include "engine/core/Guard.h"
#include "host/sdk/cloud/CirrixLog.h"
#include "host/sdk/cloud/CustomizeRequestArguements.h"

namespace gamehost {
namespace {

using Paraments = CirrixChannel::Paraments;
using Handlers = std::map<CirrixCmdNo, CirrixChannel::Handler>;

constexpr int kIndent = 2;

JavaObject context;
JavaObject customizeReceiver;
JavaObject asyncRequest;
// Outside the lock, because cookies are drawn on the main thread only.
int nextCookie = 1;
bool startedListen = false;

/// Guards the tables below, which Java threads read. Never held during a call.
std::mutex tablesLock;
Handlers successCallbacks;
Handlers failCallbacks;
Handlers recvCallbacks;
/// Of the requests that wait for their answer, by cookie.
std::map<int, Paraments> requestArguements;

// emplace keeps an existing handler, and its false result leads to the throw. The lock lasts only
// for the if statement, so it is released before the logging.
void Register(Handlers& handlers, CirrixCmdNo cmdNo, CirrixChannel::Handler handler, std::string_view operation) {
    if (const std::scoped_lock lock(tablesLock); handlers.emplace(cmdNo, std::move(handler)).second) return;
    const std::string message = Format("cxsdk cant {0} repeat. cmdNo:{1}", operation, cmdNo);
    EngineLog::Error(message);
    throw Error(message);
}

// Returns a copy, so that the handler runs after the lock is released and may itself call
// ParamentOf, which takes the same lock. Null when the command has no handler.
CirrixChannel::Handler HandlerOf(const Handlers& handlers, CirrixCmdNo cmdNo) {
    const std::scoped_lock lock(tablesLock);
    const auto entry = handlers.find(cmdNo);
    return entry == handlers.end() ? nullptr : entry->second;
}

void Remember(int cookie, const Paraments& paraments) {
    const std::scoped_lock lock(tablesLock);
    // A request without parameters leaves no entry; ParamentOf gives nothing for it either way.
    if (!paraments.empty()) requestArguements[cookie] = paraments;
}

void Forget(int cookie) {
    const std::scoped_lock lock(tablesLock);
    requestArguements.erase(cookie);
}

// Keys that are equal after decoding collapse into one member with the last value.
// SendCustomizeRequest detects this by counting.
json::object ToMembers(const Paraments& paraments) {
    json::object members;
    // JSON holds only UTF-8, and one bad byte must not cost the whole request.
    for (const auto& [key, value] : paraments) members[DecodeUtf8(key)] = DecodeUtf8(value);
    return members;
}

// Runs on the thread that answers, during the send call of the waiting main thread.
void OnAnswer(bool succeeded, const JavaArguments& arguments) {
    const DataBundle bundle(arguments.at(0).As<JavaObject>());
    const CirrixCmdNo cmdNo{bundle.GetInt("messageType")};
    CirrixLog("cxsdk customize request {0}, messageType={1}", succeeded ? "success" : "fail", cmdNo);

    const auto handler = HandlerOf(succeeded ? successCallbacks : failCallbacks, cmdNo);
    if (!handler)
        return EngineLog::Error("cxsdk 类型{0}没有对应发送{1}的回调", cmdNo, succeeded ? "成功" : "失败");
    // An exception from a success handler leaves this function, while one from a failure handler
    // ends in Guard.
    succeeded ? handler(bundle) : Guard([&] { handler(bundle); });
}

// The send call itself carries no command or data: onBuild hands the plug-in's object to `build`,
// which holds both. The copy in the lambda keeps it alive as long as the proxy.
JavaObject NewRequestCallback(const CustomizeRequestArguements& build) {
    return JavaObject::Proxy(
        "com.tovix.cxsdk.CustomizeRequestCallback",
        {{"onBuild", [build](const JavaArguments& arguments) { build.Build(arguments.at(0).As<JavaObject>()); }},
         {"onSuccess", std::bind_front(OnAnswer, true)},
         {"onFail", std::bind_front(OnAnswer, false)}});
}

void OnRecv(const JavaArguments& arguments) {
    CirrixLog("cxsdk on receive message bundle");
    const DataBundle bundle(arguments.at(0).As<JavaObject>());
    const CirrixCmdNo cmdNo{bundle.GetInt("messageType")};
    CirrixLog("cxsdk on receive message bundle, messageType={0}", cmdNo);

    const auto handler = HandlerOf(recvCallbacks, cmdNo);
    CirrixLog("cxsdk on receive message bundle, {0} onRecv callback", handler ? "get" : "not get");
    // Guard lets the next line run even when the handler throws.
    Guard([&] { handler(bundle); });
    // Last, because the handler may still look up the parameters by this cookie.
    Forget(bundle.GetInt("cookie"));
}

}  // namespace

void CirrixChannel::InitEnv() {
    Guard([] {
        customizeReceiver = JavaClass("com.tovix.cxsdk.CirrixCustomizeReceiver").New();
        asyncRequest = JavaClass("com.tovix.cxsdk.CirrixASyncCustomizeRequest").New();
        // Assigned last, because a non-null context is what IsOpen() tests: if either class above
        // cannot be created, the channel stays closed.
        context = JavaObject::Activity();
    });
}

const JavaObject& CirrixChannel::Context() {
    return context;
}

int CirrixChannel::NewCookie() {
    return nextCookie++;
}

void CirrixChannel::StartListening() {
    // exchange sets the flag and gives its old value, so only the first of several calls in a row
    // reaches Java.
    if (std::exchange(startedListen, true)) return EngineLog::Warning("云端已开始监听消息，请勿重复开始");
    const auto callback = JavaObject::Proxy("com.tovix.cxsdk.CustomizeAsyncRequestCallback", {{"onRecv", OnRecv}});
    SafeCall::Method(customizeReceiver, "startListen", context, callback);
}

void CirrixChannel::StopListening() {
    if (!std::exchange(startedListen, false)) return EngineLog::Warning("云端已停止监听消息，请勿重复开始");
    SafeCall::Method(customizeReceiver, "stopListen");
}

void CirrixChannel::RegisterSyncRequestSuccessCallback(CirrixCmdNo cmdNo, Handler callback) {
    Register(successCallbacks, cmdNo, std::move(callback), "RegisterSyncRequestSuccessCallback");
}

void CirrixChannel::RegisterSyncRequestFailCallback(CirrixCmdNo cmdNo, Handler callback) {
    Register(failCallbacks, cmdNo, std::move(callback), "RegisterSyncRequestFailCallback");
}

void CirrixChannel::RegisterCustomizeRecvCallback(CirrixCmdNo cmdNo, Handler callback) {
    Register(recvCallbacks, cmdNo, std::move(callback), "RegisterCustomizeRecvCallback");
}

bool CirrixChannel::SendCustomizeRequest(CirrixCmdNo cmdNo, const Paraments& paraments) {
    if (!IsOpen()) throw Error("cannot send {0}: the channel to the cloud client is closed", cmdNo);
    const int cookie = NewCookie();
    for (const auto& [key, value] : paraments) CirrixLog("cxsdk value={0}", value);
    json::object data = ToMembers(paraments);
    data["cookie"] = cookie;
    // One member per parameter plus the cookie is expected. Two parameters both named "path" give
    // 2 members instead of 3, and a single one named "cookie" is overwritten and gives 1 instead
    // of 2; both throw before anything is sent.
    if (data.size() != paraments.size() + 1) throw Error("the request {0} has a key twice", cmdNo);

    CustomizeRequestArguements build;
    build.PutMixedArguement("Int32", "messageType", static_cast<int>(cmdNo));
    build.PutMixedArguement("String", "data", ToJson(data, kIndent));

    // Has to come before the send, since the answer handler runs during it and finds its
    // parameters through ParamentOf.
    Remember(cookie, paraments);
    // Drops the entry on every way out, also when creating the Java object throws. After the
    // return the cookie can no longer be looked up.
    const ScopeExit forget([cookie] { Forget(cookie); });
    const JavaObject request = JavaClass("com.tovix.cxsdk.CirrixSyncCustomizeRequest").New();
    return SafeCall::Method(request, "send", context, NewRequestCallback(build));
}

// Here the parameters sit beside "messageType" and "cookie" in one object, where the synchronous
// form nests them in "data". There is no check for repeated keys: the last value wins, and the two
// names set below replace parameters of the same name.
void CirrixChannel::SendCustomizeRequestAsync(CirrixCmdNo cmdNo, const Paraments& paraments) {
    if (!IsOpen()) return;
    const int cookie = NewCookie();
    json::object members = ToMembers(paraments);
    members["messageType"] = static_cast<int>(cmdNo);
    members["cookie"] = cookie;
    const std::string text = ToJson(members, kIndent);

    Remember(cookie, paraments);
    CirrixLog("SendCustomizeRequestAsync param:{0}", text);
    // After a successful send the entry stays until OnRecv gets a message with this cookie; after
    // a failed one it is dropped at once.
    if (!SafeCall::Static(asyncRequest, "send", context, text)) Forget(cookie);
}

// Gives a copy of the first value under that key, made while the lock is held. Absent when the
// cookie is unknown or already forgotten, or when the request had no such key.
OptionalText CirrixChannel::ParamentOf(const DataBundle& answer, std::string_view key) {
    const int cookie = answer.GetInt("cookie");
    const std::scoped_lock lock(tablesLock);
    if (const auto request = requestArguements.find(cookie); request != requestArguements.end()) {
        for (const auto& [name, value] : request->second)
            if (name == key) return value;
    }
    return std::nullopt;
}

std::string CirrixChannel::ToJsonText(const Paraments& paraments) {
    return ToJson(ToMembers(paraments), kIndent);
}

}  // namespace gamehost
