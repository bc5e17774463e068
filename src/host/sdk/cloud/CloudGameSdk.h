#pragma once

#include "base/Callback.h"
#include "base/Format.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

/// The bridge to the cloud-play SDK. Where the game is not streamed by it, `Init` reports failure at once and the
/// requests do nothing. Main thread only, and so are its callbacks.
class CloudGameSdk : public Behaviour {
public:
    /// Success, order id, message.
    using PayCallback = Action<bool, OptionalText, OptionalText>;

    static inline Action<bool> InitCallbackLua;
    static inline Action<bool, OptionalText> TokenCallback;
    static inline PayCallback SendPayCallback;
    static inline PayCallback PayResultCallback;

    static Handle<CloudGameSdk> Instance() { return s_instance; }

    void Init();
    bool isRunningCloud() const;

    // These reach the SDK once `InitCallbackLua` has reported success.
    void requestAuthToken();
    void reportLoginResult(bool success, const OptionalText& message);
    void reportOrderRequest(const OptionalText& orderId, bool success, const OptionalText& message);
    void sendPayOrder(const OptionalText& orderId, std::int64_t orderAmount, const OptionalText& goodsId,
                      const OptionalText& goodsName, const OptionalText& extra);

private:
    void OnCreate() override { s_instance = this; }

    static inline Handle<CloudGameSdk> s_instance;
};

}  // namespace gamehost
