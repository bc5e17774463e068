#include <set>

#include "base/DateTime.h"
#include "engine/device/LocalNotifications.h"
#include "engine/device/standins/DeviceEntry.h"
#include "engine/device/standins/StandIns.h"
#include "engine/scene/MainLoop.h"

namespace gamehost {
namespace {

// Main thread only, as the service is.
std::map<int, std::int64_t> fireTimes;
std::set<int> displayed;
std::vector<JavaObject> listeners;

void DeliverDue() {
    std::erase_if(fireTimes, [](const auto& scheduled) {
        const auto [id, fireTime] = scheduled;
        if (fireTime > DateTime::Now().Ticks()) return false;
        displayed.insert(id);
        Phone::NoteCall(Format("Notification.Show({0})", id));
        for (const JavaObject& listener : listeners) listener.Call("onReceived", id);
        return true;
    });
}

JavaValue StatusOf(const JavaArguments& arguments) {
    using enum LocalNotifications::Status;
    const int id = arguments.at(0).As<int>();
    return static_cast<int>(fireTimes.contains(id) ? Scheduled : displayed.contains(id) ? Delivered : Unknown);
}

void Cancel(const JavaArguments& arguments) {
    fireTimes.erase(arguments.at(0).As<int>());
    displayed.erase(arguments.at(0).As<int>());
}

}  // namespace

void InstallNotificationStandIns() {
    Phone::Class("gamehost.Notifications")
        .Accept({"registerChannel"})
        .Procedure("send",
                   [](const JavaArguments& arguments) {
                       fireTimes[arguments.at(0).As<int>()] = arguments.back().As<std::int64_t>();
                   })
        .Method("getStatus", StatusOf)
        .Procedure("cancel", Cancel)
        .Procedure("cancelAllDisplayed", [](const JavaArguments&) { displayed.clear(); })
        .Procedure("cancelAllScheduled", [](const JavaArguments&) { fireTimes.clear(); })
        .Procedure("addListener",
                   [](const JavaArguments& arguments) { listeners.push_back(arguments.at(0).As<JavaObject>()); });
    MainLoop::On(MainLoop::Phase::Events, DeliverDue);

    const auto utilities = StandIn::New("com.tovix.push.NotificationsUtils");
    utilities->Answer("isNotificationEnabled", DeviceEntry::Of("notifications_enabled").Bool(true));
    Phone::Class(utilities->ClassName()).Answer("<init>", JavaObject(utilities));
}

}  // namespace gamehost
