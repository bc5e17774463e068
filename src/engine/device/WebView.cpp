#include "engine/device/WebView.h"

#include "base/Json.h"
#include "engine/core/Guard.h"
#include "engine/core/MainThread.h"
#include "engine/device/Java.h"
#include "engine/scene/Fields.h"

namespace gamehost {
namespace {

JavaClass Service() {
    return JavaClass("gamehost.Browser");
}

std::string OptionsText(const WebView::DisplayOptions& options) {
    const auto list = [](Vector4 numbers) { return json::array{numbers.x, numbers.y, numbers.z, numbers.w}; };
    return ToJson(json::object{{"pageTitle", options.PageTitle},
                               {"displayUrlAsPageTitle", options.DisplayUrlAsPageTitle},
                               {"hidesTopBar", options.HidesTopBar},
                               {"customBackButton", options.CustomBackButton},
                               {"backgroundColor", list(options.BackgroundColor.Vector())},
                               {"insets", list(options.Insets)}});
}

void OnEvent(const JavaArguments& arguments) {
    const WebView::Event event{ParseEnum<WebView::Event::Kind>(arguments.at(0).As<std::string>()).value(),
                               arguments.at(1).As<OptionalText>(), arguments.at(2).As<OptionalText>()};
    MainThread::Post([event] {
        // The bridge hears a message even when another listener fails.
        Guard([&] { WebView::Raised(event); });
        if (event.kind == WebView::Event::Kind::Message) WebViewBridge::MessageReceived(event.text);
    });
}

}  // namespace

void WebView::DisplayOptions::Describe(Fields& fields) {
    fields("PageTitle", PageTitle);
    fields("DisplayUrlAsPageTitle", DisplayUrlAsPageTitle);
    fields("HidesTopBar", HidesTopBar);
    fields("CustomBackButton", CustomBackButton);
    fields("BackgroundColor", BackgroundColor);
    fields("Insets", Insets);
}

void WebView::OpenUrl(const OptionalText& url, const DisplayOptions& options) {
    Service().Call("open", url, OptionsText(options),
                   JavaObject::Proxy("gamehost.Browser$Listener", {{"onEvent", OnEvent}}));
}

void WebView::RunScript(std::string_view script) {
    Service().Call("runScript", script);
}

void WebView::Close() {
    Service().Call("close");
}

void WebView::ClearCache() {
    Service().Call("clearCache");
}

}  // namespace gamehost
