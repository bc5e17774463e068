/*
 * Listens for the push service's messages by method name and writes their texts to the log, after
 * logging the SDK's version and switch state at start.
 */
#include "host/sdk/push/RemotePushClient.h"

#include "engine/core/EngineLog.h"
#include "engine/device/RemotePush.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Methods.h"

namespace gamehost {

void RemotePushClient::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("appId", appId);
    fields("appKey", appKey);
    fields("appSecret", appSecret);
    fields("tokenSent", tokenSent);
}

void RemotePushClient::ListMethods(Methods& methods) {
    Behaviour::ListMethods(methods);
    const auto logAs = [](const char* label) {
        // The label is captured by value because the handler outlives this call. Only the pointer
        // is copied, so labels must be string literals or live as long.
        return [label](const OptionalText& text) { EngineLog::Info("{0} : {1}", label, text); };
    };
    // The first text is the method name that a message addresses; the label only shapes the log
    // line and can change freely.
    methods("onReceiveClientId", logAs("PushSdkDidRegisterClient clientId"));
    methods("onReceiveMessage", logAs("PushSdkDidReceivePayloadData payload JsonData"));
    methods("onNotificationMessageArrived", logAs("onNotificationMessageArrived"));
    methods("onNotificationMessageClicked", logAs("onNotificationMessageClicked"));
}

void RemotePushClient::OnStart() {
    EngineLog::Info("push sdk version is : {0}", RemotePush::Version());
    EngineLog::Info("isPushTurnOn is : {0}", RemotePush::IsTurnedOn());
}

}  // namespace gamehost
