#include "engine/device/standins/DeviceEvents.h"

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/scene/MainLoop.h"

namespace gamehost {
namespace {

/// By the time at which they are due. Main thread only.
std::multimap<double, std::function<void()>> steps;

}  // namespace

void DeviceEvents::Install() {
    MainLoop::On(MainLoop::Phase::Events, [] {
        while (!steps.empty() && steps.begin()->first <= Time::UnscaledNow())
            Phone::PostToUiThread(std::move(steps.extract(steps.begin()).mapped()));
    });
}

void DeviceEvents::Play(DeviceEntry events, const std::function<void(DeviceEntry)>& happen) {
    for (const DeviceEntry event : events.Items())
        MainThread::Post(
            [=] { steps.emplace(Time::UnscaledNow() + event["after"].Number(0), [=] { happen(event); }); });
}

}  // namespace gamehost
