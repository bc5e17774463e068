#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "base/Format.h"

namespace gamehost {

struct NotificationData {
    int Id;
    OptionalText Title;
    OptionalText Message;
    /// The fire time, as `DateTime::Ticks` of the local clock.
    std::int64_t TimeStamp;
    std::string SmallIcon;
    std::string LargeIcon;
};

/// A back end for local notifications. Main thread only.
class ILocalPushHandler {
public:
    /// Gets the id.
    using ReceivedNotification = Callback<struct ReceivedNotificationKind, void(int)>;

    virtual ~ILocalPushHandler() = default;

    virtual void Init() = 0;
    /// Whether the user lets the app show notifications.
    virtual bool IsNotificationEnable() const = 0;
    /// Replaces a scheduled notification of the same id.
    virtual void Notify(const NotificationData& data) = 0;
    // Both take away what is on display; what is scheduled stays.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    /// Withdraws what is scheduled.
    virtual void Dispose() = 0;
    virtual void SetReceivecFunction(const ReceivedNotification& callback) = 0;
};

}  // namespace gamehost
