/*
 * Passes local notifications to the engine on a single channel and asks a Java helper whether the
 * user allows them. The helper is shared by the whole process, while the ready flag belongs to
 * each handler, so `Init` has to run on every handler that is to send.
 */
#include "host/sdk/push/AndroidPush.h"

#include "engine/core/EngineLog.h"
#include "engine/device/LocalNotifications.h"

namespace gamehost {

void AndroidPush::Init() {
    constexpr int kDefaultImportance = 3;
    LocalNotifications::RegisterChannel({ChannelId, ChannelName, kDefaultImportance, "Generic notifications"});
    // A helper that cannot be made is logged and `Init` still finishes: notifications can then be
    // sent, although `IsNotificationEnable` answers false.
    try {
        if (!s_javaObj) s_javaObj = JavaClass("com.tovix.push.NotificationsUtils").New();
    } catch (const JavaError& error) {
        EngineLog::Error(error.what());
    }
    EngineLog::Info("android local push init finish");
    m_inited = true;
}

bool AndroidPush::IsNotificationEnable() const {
    return s_javaObj && s_javaObj.Call<bool>("isNotificationEnabled", JavaObject::Activity());
}

void AndroidPush::Notify(const NotificationData& data) {
    if (!m_inited) return;
    LocalNotifications::Send(data.Id, ChannelId,
                             {.title = data.Title,
                              .text = data.Message,
                              .smallIcon = data.SmallIcon,
                              .largeIcon = data.LargeIcon,
                              .fireTime = data.TimeStamp,
                              .group = "com.android.example.WORK_EMAIL",
                              .groupSummary = true});
}

void AndroidPush::Cancel(int id) {
    const auto status = LocalNotifications::StatusOf(id);
    // Only a delivered notification is cancelled. An unknown id is just logged, and other states
    // pass both tests untouched.
    if (status == LocalNotifications::Status::Unknown) EngineLog::Info("Target id doesn't exist");
    if (status == LocalNotifications::Status::Delivered) LocalNotifications::Cancel(id);
}

void AndroidPush::CancelAll() {
    if (m_inited) LocalNotifications::CancelAllDisplayed();
}

// The ready flag stays set, so `Notify` still sends afterwards.
void AndroidPush::Dispose() {
    if (m_inited) LocalNotifications::CancelAllScheduled();
}

void AndroidPush::SetReceivecFunction(const ReceivedNotification& callback) {
    LocalNotifications::OnReceived(callback);
}

}  // namespace gamehost
