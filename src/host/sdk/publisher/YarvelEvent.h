#pragma once

#include "host/sdk/TextCallback.h"

namespace gamehost {

/// The callbacks through which the publisher SDK's answers reach scripts. Each stays until it is replaced, so it
/// also gets a second answer.
class YarvelEvent {
public:
    virtual ~YarvelEvent() = default;

    TextCallback GetExtEvent;
    TextCallback GetDeviceInfoEvent;
    TextCallback ShareEvent;
    TextCallback UnReadMsgEvent;
    TextCallback BindStatueCallBack;
    TextCallback ReceiptEvent;
    TextCallback TranslateEvent;
    TextCallback AdCallback;
    TextCallback FetchProductsEvent;

    // Also filled by the operations that take a callback.
    TextCallback PayEvent;
    TextCallback LoginEvent;
    TextCallback LogoutEvent;
    TextCallback GetPaymentWayEvent;
    TextCallback QueryOutAppProductsEvent;
    TextCallback AchievementEvent;
    TextCallback PushTokenEvent;

    // Kept for scripts; never raised.
    TextCallback StartEvent;
    TextCallback QuitEvent;
    TextCallback AdEvent;
};

}  // namespace gamehost
