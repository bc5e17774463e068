/*
 * Takes the publisher SDK's answers by method name and passes them to the matching event of the
 * YarvelSdk instance. A constant table ties each name to a way of logging, an event and a reaction
 * for when that event is empty. ListMethods registers one method per row, and an incoming answer
 * runs through Receive, which logs it and then looks up the event. The lookup is made anew for
 * each answer, so a replaced callback takes effect from the next one.
 */
#include "host/sdk/publisher/YarvelSdkCallBack.h"

#include "engine/scene/Methods.h"
#include "host/sdk/KeptComponent.h"
#include "host/sdk/publisher/DebugUtil.h"
#include "host/sdk/publisher/YarvelSdk.h"

namespace gamehost {
namespace {

// The tag shows the receiver, as in "YarvelSdkCallBack-PayCallBack", and absent data appears as
// "NULL".
void Tagged(std::string_view method, const OptionalText& data) {
    DebugUtil::ShowMsg(data, Format("YarvelSdkCallBack-{0}", method));
}

void Plain(std::string_view /*method*/, const OptionalText& data) {
    EngineLog::Info(MaskTokens(ToText(data)));
}

void Named(std::string_view method, const OptionalText& data) {
    EngineLog::Info("{0}:{1}", method, MaskTokens(ToText(data)));
}

// Here the whole data is the token, so it is left out and only the fixed mask is written.
void PushToken(std::string_view /*method*/, const OptionalText& /*data*/) {
    EngineLog::Warning("push PushTokenCallBack:【{0}】", kMaskedToken);
}

// A null `log` keeps the answer out of the log, and without a `slot` the answer goes no further
// than the log. `whenUnset` matters only when there is a slot and its callback is empty.
struct Receiver {
    std::string_view method;
    void (*log)(std::string_view method, const OptionalText& data);
    // A pointer to a member names the event without needing an instance, which lets the table be
    // constexpr.
    TextCallback YarvelEvent::* slot = nullptr;
    void (*whenUnset)() = nullptr;
};

// The names have to match those given to the SDK as `callback`, such as "PushTokenCallBack" in
// SetPushTokenListener. Change both sides together, or the answer finds no receiver.
constexpr Receiver kReceivers[] = {
    {"InitCallBack", Tagged},
    {"LoginCallBack", Tagged, &YarvelEvent::LoginEvent, [] { EngineLog::Info("LoginEvent object is null"); }},
    {"PayCallBack", Tagged, &YarvelEvent::PayEvent, [] { DebugUtil::ShowMsg("PayEvent object is null"); }},
    {"GetPaymentWayCallBack", nullptr, &YarvelEvent::GetPaymentWayEvent,
     [] { EngineLog::Info("GetPaymentWayEvent object is null"); }},
    {"LogoutCallBack", Tagged, &YarvelEvent::LogoutEvent,
     [] { DebugUtil::ShowMsg("LogoutEvent object is null"); }},
    {"BindStatueCallBack", Tagged, &YarvelEvent::BindStatueCallBack},
    {"GetExtCallBack", Tagged, &YarvelEvent::GetExtEvent},
    {"BindAccountCallBack", Plain},
    {"GetProductsCallBack", Plain},
    {"FetchProductsCallBack", Plain, &YarvelEvent::FetchProductsEvent},
    {"GetDeviceInfoCallBack", Tagged, &YarvelEvent::GetDeviceInfoEvent},
    {"OfficialAdCallBack", Tagged, &YarvelEvent::AdCallback},
    {"ShareCallBack", Tagged, &YarvelEvent::ShareEvent},
    {"OutAppPayCallBack", Plain},
    {"HelpDeskNoReadMsgCallBack", Plain},
    {"NoReadListenerCallBack", Plain},
    {"SwitchLanguageCallBack", Plain},
    {"GetLanguageTypesCallBack", Plain},
    {"GetLanguageCodeListCallBack", Plain},
    {"IPAnalyzeCallBack", Plain},
    {"CloudTranslationCallBack", Tagged, &YarvelEvent::TranslateEvent},
    {"MicroCommunityCallBack", Plain},
    {"FollowCommunityCallBack", Plain},
    {"FlyingAdLogCallBack", Plain},
    {"ReportEventCallBack", Plain},
    {"GameCenterCallBack", Plain},
    {"ReceiptListenerCallBack", Plain},
    {"PushTokenCallBack", PushToken, &YarvelEvent::PushTokenEvent},
    {"SubscribeEmailCallback", Named},
    {"BindPhoneCallBack", Named},
    {"QueryOutAppProductsCallBack", Named, &YarvelEvent::QueryOutAppProductsEvent},
    {"AchievementCallBack", nullptr, &YarvelEvent::AchievementEvent},
    {"UnReadMsgCallBack", Tagged, &YarvelEvent::UnReadMsgEvent},
    {"ReceiptCallBack", Tagged, &YarvelEvent::ReceiptEvent},
};

void Receive(const Receiver& receiver, const OptionalText& data) {
    // Logged ahead of the callback, so the answer is on record whatever the script then does.
    if (receiver.log) receiver.log(receiver.method, data);
    if (!receiver.slot) return;
    if (const TextCallback& callback = *YarvelSdk::Instance().*receiver.slot) return callback(data);
    if (receiver.whenUnset) receiver.whenUnset();
}

}  // namespace

// YarvelSdk::Instance calls this after storing the instance, so Receive can already ask for it
// when an answer arrives.
void YarvelSdkCallBack::Init() {
    Tagged("Init", "");
    KeptComponent<YarvelSdkCallBack>(GAMEOBJECT);
}

void YarvelSdkCallBack::ListMethods(Methods& methods) {
    Behaviour::ListMethods(methods);
    // Each lambda keeps a reference to its row. That stays valid because the table lives as long
    // as the process.
    for (const Receiver& receiver : kReceivers)
        methods(receiver.method, [&receiver](const OptionalText& data) { Receive(receiver, data); });
}

}  // namespace gamehost
