/*
 * Log-in and payment each call a Java object directly and pass it a proxy, whose answers are
 * queued for the main thread; log-out travels as a numbered request through CirrixChannel. The
 * static flags turn down a second attempt until the answer handler clears them. RegisterCallbacks
 * has to run before a log-out, or its answer finds no handler.
 */
#include "host/sdk/cloud/CirrixAccount.h"

#include "base/ScopeExit.h"
#include "engine/core/Guard.h"
#include "engine/core/MainThread.h"
#include "host/core/MainThreadDispatcher.h"
#include "host/sdk/cloud/CirrixChannel.h"
#include "host/sdk/cloud/CirrixLog.h"
#include "host/sdk/cloud/TextMap.h"

namespace gamehost {
namespace {

// The handler is copied into the proxy, and the answer is turned into text on the calling thread,
// so the queued work needs no Java arguments.
JavaObject NewRequestCallback(const TextCallback& onSuccess, const TextCallback& onFail) {
    const auto onMainThread = [](const TextCallback& handler) {
        return [handler](const JavaArguments& arguments) {
            MainThreadDispatcher::Enqueue(std::bind_front(handler, arguments.at(0).As<OptionalText>()));
        };
    };
    return JavaObject::Proxy("com.tovix.cxsdk.RequestCallback",
                             {{"onSuccess", onMainThread(onSuccess)}, {"onFail", onMainThread(onFail)}});
}

}  // namespace

void CirrixAccount::RegisterCallbacks() {
    CirrixChannel::RegisterSyncRequestSuccessCallback(CirrixCmdNo::Logout, OnLogoutAnswer);
    // A refused log-out changes nothing: the player stays logged in and LogoutCallback is not
    // called.
    CirrixChannel::RegisterSyncRequestFailCallback(CirrixCmdNo::Logout,
                                                   [](const DataBundle&) { EngineLog::Error("登出失败！"); });
    CirrixChannel::RegisterCustomizeRecvCallback(CirrixCmdNo::Logout, [](const DataBundle& bundle) {
        MainThreadDispatcher::Enqueue(std::bind_front(OnLogoutPushed, bundle.GetBoolean("isMicroLogout")));
    });
}

void CirrixAccount::Login() {
    if (s_logined) return EngineLog::Warning("已登录，请勿重复登录");
    if (s_isLogining) return EngineLog::Warning("正在登录中，请勿重复登录");
    // Made before the flag is set: if this throws, s_isLogining is still false and a later attempt
    // can go ahead.
    const JavaObject login = JavaClass("com.tovix.cxsdk.CirrixLogin").New();
    // Set ahead of the call, so that a script which Java calls back into cannot start a second
    // log-in. The result then replaces it: after a failed call no answer would come to clear the
    // flag.
    s_isLogining = true;
    s_isLogining = SafeCall::Method(login, "login", CirrixChannel::Context(), CirrixChannel::NewCookie(),
                                    NewRequestCallback(OnLoginSuccess, OnLoginFail));
}

void CirrixAccount::OnLoginSuccess(const OptionalText& data) {
    CirrixLog("cxsdk on login success callback");
    auto result = ParseTextMap(data);
    // An answer that is no JSON object, or lacks either member, takes the failure path with its
    // text unchanged.
    if (!result || !result->contains("userId") || !result->contains("status")) return OnLoginFail(data);

    s_userId = result->at("userId");
    // With {"userId":"7","status":"-2"} the id and the members are stored and LoginSuccessCallback
    // runs, yet IsLogined() stays false.
    s_logined = result->at("status") != "-2";
    s_loginResult = std::move(result);
    // The state is stored first because the callback may read it. Guard keeps an exception in the
    // script from leaving s_isLogining set.
    Guard([&] { LoginSuccessCallback(data); });
    s_isLogining = false;
    CirrixLog("login success, data:{0}", data);
}

void CirrixAccount::OnLoginFail(const OptionalText& data) {
    CirrixLog("cxsdk on login fail callback");
    // s_isLogining is still true here, so a Login() from inside the callback only warns.
    Guard([&] { LoginFailCallback(data); });
    s_logined = s_isLogining = false;
    s_loginResult.reset();
    CirrixLog("login fail, data:{0}", data);
}

// Without a stored answer this is silent; a key missing from a stored one is logged with the call
// stack.
OptionalText CirrixAccount::GetLoginResultData(const std::string& key) {
    if (!s_loginResult) return std::nullopt;
    if (const auto member = s_loginResult->find(key); member != s_loginResult->end()) return member->second;
    EngineLog::Error("GetLoginResultData Exception, message={0}, stack={1}",
                     Format("the answer has no member {0}", key), CallStack());
    return std::nullopt;
}

void CirrixAccount::Pay(std::int64_t price, const OptionalText& orderInfo) {
    if (s_isPaying) return EngineLog::Warning("正在支付中，请勿重复发起支付");
    const JavaObject pay = JavaClass("com.tovix.cxsdk.CirrixPay").New();
    // One handler serves both outcomes; the bound bool picks the callback and the log text.
    const JavaObject callback =
        NewRequestCallback(std::bind_front(OnPayAnswer, true), std::bind_front(OnPayAnswer, false));
    s_isPaying = true;
    s_isPaying = SafeCall::Method(pay, "pay", CirrixChannel::Context(), price, orderInfo,
                                  CirrixChannel::NewCookie(), callback);
}

void CirrixAccount::OnPayAnswer(bool succeeded, const OptionalText& data) {
    Guard([&] { (succeeded ? PaySuccessCallback : PayFailCallback)(data); });
    s_isPaying = false;
    CirrixLog("pay {0}, data:{1}", succeeded ? "success" : "fail", data);
}

void CirrixAccount::Logout() {
    if (s_logined) CirrixChannel::SendCustomizeRequest(CirrixCmdNo::Logout);
}

void CirrixAccount::OnLogoutAnswer(const DataBundle& bundle) {
    const OptionalText result = bundle.GetString("loginOutResult");
    CirrixLog("cxsdk logoutResult={0}", result);
    {
        // Clears on the way out, even if the callback throws. On the main thread LogoutCallback
        // therefore still sees the log-in data; from another thread it is only queued, and the
        // data is cleared without waiting for it.
        const ScopeExit clear(ClearLoginData);
        // Another thread may touch the state, since the main thread waits for it, but it may not run scripts.
        const auto tell = [result] { LogoutCallback(result); };
        MainThread::IsCurrent() ? tell() : MainThreadDispatcher::Enqueue(tell);
    }
    CirrixLog("cxsdk 已注销");
}

// The flag affects only the log. Unlike after a requested log-out, the data is cleared before the
// callback runs.
void CirrixAccount::OnLogoutPushed(bool isMicroLogout) {
    if (!isMicroLogout) CirrixLog("cxsdk 非微端主动请求注销！有问题");
    CirrixLog("cxsdk 微端主动请求注销");
    ClearLoginData();
    LogoutCallback(R"({"isMicroLogout":"true"})");
    CirrixLog("已注销");
}

void CirrixAccount::ClearLoginData() {
    s_userId.reset();
    s_logined = false;
    s_loginResult.reset();
    CirrixLog("cxsdk 清除登陆数据");
}

}  // namespace gamehost
