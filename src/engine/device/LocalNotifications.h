#pragma once

#include <cstdint>
#include <functional>

#include "base/Format.h"

namespace gamehost {

/// The system's service for notifications that the app schedules itself. Main thread only.
class LocalNotifications {
public:
    enum class Status { Unknown, Scheduled, Delivered };

    /// Without lights, vibration or a badge, and silent during do-not-disturb.
    struct Channel {
        std::string id;
        std::string name;
        int importance;
        std::string description;
    };

    struct Notification {
        OptionalText title;
        OptionalText text;
        std::string smallIcon;
        std::string largeIcon;
        /// As `DateTime::Ticks` of the local clock.
        std::int64_t fireTime;
        std::string group;
        bool groupSummary;
    };

    static void RegisterChannel(const Channel& channel);
    /// Replaces a scheduled notification of the same id.
    static void Send(int id, const std::string& channelId, const Notification& notification);
    static Status StatusOf(int id);

    static void Cancel(int id);
    static void CancelAllDisplayed();
    static void CancelAllScheduled();

    /// For the rest of the process, the listener gets the id of each delivered notification on the main thread.
    static void OnReceived(std::function<void(int)> listener);
};

}  // namespace gamehost
