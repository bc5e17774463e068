#include "engine/device/LocalNotifications.h"

#include "engine/core/MainThread.h"
#include "engine/device/Java.h"

namespace gamehost {
namespace {

JavaClass Service() {
    return JavaClass("gamehost.Notifications");
}

}  // namespace

void LocalNotifications::RegisterChannel(const Channel& channel) {
    Service().Call("registerChannel", channel.id, channel.name, channel.importance, channel.description);
}

void LocalNotifications::Send(int id, const std::string& channelId, const Notification& notification) {
    const auto& [title, text, smallIcon, largeIcon, fireTime, group, groupSummary] = notification;
    Service().Call("send", id, channelId, title, text, smallIcon, largeIcon, group, groupSummary, fireTime);
}

LocalNotifications::Status LocalNotifications::StatusOf(int id) {
    return static_cast<Status>(Service().Call<int>("getStatus", id));
}

void LocalNotifications::Cancel(int id) {
    Service().Call("cancel", id);
}

void LocalNotifications::CancelAllDisplayed() {
    Service().Call("cancelAllDisplayed");
}

void LocalNotifications::CancelAllScheduled() {
    Service().Call("cancelAllScheduled");
}

void LocalNotifications::OnReceived(std::function<void(int)> listener) {
    const auto onReceived = [listener = std::move(listener)](const JavaArguments& arguments) {
        MainThread::Post([listener, id = arguments.at(0).As<int>()] { listener(id); });
    };
    Service().Call("addListener",
                   JavaObject::Proxy("gamehost.Notifications$Listener", {{"onReceived", onReceived}}));
}

}  // namespace gamehost
