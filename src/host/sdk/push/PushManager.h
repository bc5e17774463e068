#pragma once

#include <map>

#include "host/sdk/push/ILocalPushHandler.h"

namespace gamehost {

/// Keeps the scripts' local notifications, and hands them to the system only when the app goes to the background.
/// Until `Init`, and after `ShutDown`, it does nothing and answers false or empty. Main thread only.
class PushManager {
public:
    static inline std::shared_ptr<ILocalPushHandler> m_LocalPush;

    static void Init();
    /// Withdraws what the system has scheduled. What is kept here stays.
    static void ShutDown();

    /// Replaces the kept notification of that id. `timeStamp` is as `DateTime::Ticks` of the local clock.
    static void Notify(int id, const OptionalText& title, const OptionalText& message, std::int64_t timeStamp,
                       const OptionalText& smallIcon, const OptionalText& largeIcon);
    /// `delay` is in seconds from now.
    static void NotifyDelay(int id, const OptionalText& title, const OptionalText& message, int delay,
                            const OptionalText& smallIcon, const OptionalText& largeIcon);
    // Neither withdraws what the system was already given.
    static void Clear(int id);
    static void ClearAll();

    static bool GetNotificationPermission();
    static bool IsNotificationEnable();

    // Remote push, which cannot be turned on.
    static void Dispose() {}
    static bool IsTurnOn() { return false; }
    static void TurnOn() {}
    static void TurnOff() {}
    static bool SetTag(const OptionalText& tag);
    static bool SetTags(const std::vector<std::string>& tags);
    static void BindPushAlias(const OptionalText& alias);
    static void UnbindPushAlias(const OptionalText& alias);
    static std::string GetPushClientId();

    static void OnApplicationPause(bool pause);
    static void OnApplicationQuit();

private:
    static inline bool s_inited = false;
    static inline std::map<int, NotificationData> s_localMap;
};

}  // namespace gamehost
