/*
 * Asks Android's package manager about an app, and opens store links by starting an activity, with
 * short messages on screen about the progress. `TapTapLink` builds a link of the kind that `Open`
 * takes.
 */
#include "host/sdk/market/MarketClient.h"

#include "engine/core/Settings.h"
#include "engine/device/Java.h"

namespace gamehost {

MarketClient::Presence MarketClient::Check(const std::string& package) {
    try {
        const auto manager = JavaObject::Activity().Call<JavaObject>("getPackageManager");
        return manager.Call<JavaObject>("getPackageInfo", package, 0) ? Presence::Installed : Presence::Missing;
    } catch (const JavaError&) {
        return Presence::CheckFailed;
    }
}

void MarketClient::Open(const std::string& link, const OptionalText& package) {
    const JavaClass intents("android.content.Intent");
    const JavaObject intent = intents.New();
    intent.Call("setAction", intents.Get<std::string>("ACTION_VIEW"));
    intent.Call("setData", JavaClass("android.net.Uri").Call<JavaValue>("parse", link));
    // With a package, only that app may take the link; without one, Android picks among the apps
    // that accept it.
    if (package) intent.Call("setPackage", package);

    // `startActivity` throws when no app accepts the link, and the user then sees the failure
    // message instead of a Java error.
    try {
        ShowToast("即将打开应用市场");
        JavaObject::Activity().Call("startActivity", intent);
    } catch (const JavaError&) {
        JavaObject::RunOnUiThread([] { ShowToast("打开应用市场失败"); });
    }
}

void MarketClient::ShowToast(std::string_view text) {
    constexpr int kShort = 0;
    JavaClass("android.widget.Toast")
        .Call<JavaObject>("makeText", JavaObject::Activity(), text, kShort)
        .Call("show");
}

std::string MarketClient::TapTapLink(std::string_view query) {
    return Format("taptap://{0}/app?{1}", Settings::Get("taptap_link_host"), query);
}

}  // namespace gamehost
