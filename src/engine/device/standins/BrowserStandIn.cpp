#include "engine/device/standins/DeviceEvents.h"
#include "engine/device/standins/StandIns.h"

namespace gamehost {
namespace {

/// Of the open page, or null. UI thread only.
JavaObject current;

void Raise(const char* kind, const OptionalText& text = {}, const OptionalText& error = {}) {
    if (current) current.Call("onEvent", kind, text, error);
}

void Close() {
    Raise("Closed");
    current = {};
}

void Load(const std::string& url) {
    Raise("Started", url);
    const DeviceEntry page = DeviceEntry::Of("web_pages")[url];
    if (!page) return Raise("Failed", url, "this device has no such page");
    Raise("Finished", url);

    DeviceEvents::Play(page, [opening = current](DeviceEntry event) {
        if (opening != current) return;
        if (const auto message = event["message"].Text()) Raise("Message", message);
        if (const auto link = event["link"].Text()) Load(*link);
        if (event["back_button"].Bool(false)) Raise("BackButton");
    });
}

void Open(const JavaArguments& arguments) {
    Phone::PostToUiThread([url = arguments.at(0).As<OptionalText>(), listener = arguments.at(2).As<JavaObject>()] {
        current = listener;
        Load(url.value_or(""));
    });
}

}  // namespace

void InstallBrowserStandIn() {
    Phone::Class("gamehost.Browser")
        .Accept({"runScript", "clearCache"})
        .Procedure("open", Open)
        .Procedure("close", [](const JavaArguments&) { Phone::PostToUiThread(Close); });
}

}  // namespace gamehost
