#pragma once

#include "engine/device/Java.h"
#include "host/sdk/push/ILocalPushHandler.h"

namespace gamehost {

/// Local notifications on the phone, all on one channel. Until `Init` nothing is sent.
class AndroidPush final : public ILocalPushHandler {
public:
    static constexpr const char* ChannelId = "message";
    static constexpr const char* ChannelName = "Default Channel";

    void Init() override;
    /// False when the Java helper could not be made.
    bool IsNotificationEnable() const override;
    void Notify(const NotificationData& data) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void Dispose() override;
    void SetReceivecFunction(const ReceivedNotification& callback) override;

private:
    static inline JavaObject s_javaObj;
    bool m_inited = false;
};

}  // namespace gamehost
