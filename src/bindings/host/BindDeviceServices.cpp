#include "bindings/Bindings.h"
#include "host/sdk/grab/TextureGrabTool.h"
#include "host/sdk/links/BrowserOpen.h"
#include "host/sdk/links/DeepLinkManager.h"
#include "host/sdk/market/ReviewManager.h"
#include "host/sdk/market/TapTapUpdateManager.h"
#include "host/sdk/push/PushManager.h"
#include "host/sdk/reports/AnalyticsManager.h"
#include "host/sdk/reports/CrashReportUtil.h"
#include "host/sdk/state/FoldableHelper.h"

namespace gamehost {
namespace {

void BindPush(Module& globals) {
    globals.Class<ILocalPushHandler>("ILocalPushHandler");
    globals
        .Class<PushManager>("PushManager")
        // A handle on the notifications; all its members are of the class.
        .Constructor<>()
        // Starts keeping local notifications; until then, and after `ShutDown`, the others do nothing and answer
        // false or empty. A second call does nothing.
        .Method<&PushManager::Init>("Init")
        // Withdraws what the system has scheduled and stops the others; the kept notifications stay.
        .Method<&PushManager::ShutDown>("ShutDown")
        // (id, title, message, timeStamp, smallIcon, largeIcon) Keeps a notification in place of the one of that
        // id, to fire at `timeStamp` (as `DateTime` ticks of the local clock); the system gets it when the app
        // goes to the background.
        .Method<&PushManager::Notify>("Notify", Defaults(nullptr, nullptr))
        // (id, title, message, delay, smallIcon, largeIcon) As `Notify`, to fire `delay` seconds from now.
        .Method<&PushManager::NotifyDelay>("NotifyDelay", Defaults(nullptr, nullptr))
        // (id) Forgets the kept notification of that id; what the system was already given stays.
        .Method<&PushManager::Clear>("Clear")
        // Forgets all kept notifications; what the system was already given stays.
        .Method<&PushManager::ClearAll>("ClearAll")
        // Does nothing: there is no remote push.
        .Method<&PushManager::Dispose>("Dispose")
        // Whether remote push is on: always false.
        .Method<&PushManager::IsTurnOn>("IsTurnOn")
        // Does nothing: remote push cannot be turned on.
        .Method<&PushManager::TurnOn>("TurnOn")
        // Does nothing: remote push is never on.
        .Method<&PushManager::TurnOff>("TurnOff")
        // (tag) Tags the device for remote push; false, as there is no such service.
        .Method<&PushManager::SetTag>("SetTag")
        // (tags) As `SetTag` with the tags joined by commas; false.
        .Method<&PushManager::SetTags>("SetTags")
        // (alias) Names the device for remote push; does nothing, as there is no such service.
        .Method<&PushManager::BindPushAlias>("BindPushAlias")
        // (alias) Takes back a name of `BindPushAlias`; does nothing.
        .Method<&PushManager::UnbindPushAlias>("UnbindPushAlias")
        // The id of the device for remote push: always the empty text.
        .Method<&PushManager::GetPushClientId>("GetPushClientId")
        // Whether the app has the permission "android.permission.ACCESS_NOTIFICATION_POLICY"; false before `Init`.
        .Method<&PushManager::GetNotificationPermission>("GetNotificationPermission")
        // Whether the user lets the app show notifications; false before `Init`.
        .Method<&PushManager::IsNotificationEnable>("IsNotificationEnable")
        // (pause) Going to the background (true) hands the system every kept notification still ahead, and forgets
        // those past; coming back takes away those on display.
        .Method<&PushManager::OnApplicationPause>("OnApplicationPause")
        // Does nothing, as remote push cannot be turned on.
        .Method<&PushManager::OnApplicationQuit>("OnApplicationQuit")
        // The back end of local notifications, which `Init` makes; nil before.
        .Field<&PushManager::m_LocalPush>("m_LocalPush");
}

void BindLinks(Module& globals) {
    globals
        .Class<DeepLinkManager, Behaviour>("DeepLinkManager")
        // Makes the kept scene object "DeepLinkManager" that watches for links, once; `Instance` is its behaviour.
        .Method<&DeepLinkManager::Init>("Init")
        // (callback) The function that gets the link with which the app was opened, each time it comes to the
        // foreground with one; a link waits while there is none.
        .Method<&DeepLinkManager::SetCallback>("SetCallback")
        // (url) Hands the link to the callback, after `Init`, and logs it with its tokens masked.
        .Method<&DeepLinkManager::OnRecvNotify>("OnRecvNotify")
        // The link with which the app was opened, once; the empty text when there is none or it was already taken.
        .Method<&DeepLinkManager::RecvAndroidDL>("RecvAndroidDL")
        // Always the empty text.
        .Method<&DeepLinkManager::GetUrl>("GetUrl")
        // The behaviour that `Init` made; nil before.
        .Getter<&DeepLinkManager::Instance>("Instance");

    globals
        .Class<BrowserOpen, Behaviour>("BrowserOpen")
        // (url) Opens the address in the in-app browser, or `openPageUrl` without one, and runs `imbedJs` in its
        // first page.
        .Method<&BrowserOpen::OpenUrl>("OpenUrl", Defaults(nullptr))
        // Empties the in-app browser's cache.
        .Method<&BrowserOpen::ClearBrowserCache>("ClearBrowserCache")
        // (args) Calls `luaCallback` with those arguments, if there is one.
        .Method<&BrowserOpen::CallLua>("CallLua")
        // (url) Tells `luaCallback` "OnBrowserStartLoading" and the address.
        .Method<&BrowserOpen::OnBrowserStartLoading>("OnBrowserStartLoading")
        // (url) Runs `imbedJs` (or the script that defines `closeThisWebView` when it is empty) in the first page
        // of an opening, then tells `luaCallback` "OnBrowserFinishLoading" and the address.
        .Method<&BrowserOpen::OnBrowserFinishLoading>("OnBrowserFinishLoading")
        // (url, error) Tells `luaCallback` "OnBrowserFinishLoadingWithError", the address and the error.
        .Method<&BrowserOpen::OnBrowserFinishLoadingWithError>("OnBrowserFinishLoadingWithError")
        // Runs `backJsCode` in the page unless it is empty, then tells `luaCallback` "OnBackButtonPressed".
        .Method<&BrowserOpen::OnBackButtonPressed>("OnBackButtonPressed")
        // Tells `luaCallback` "OnBrowserClosed".
        .Method<&BrowserOpen::OnBrowserClosed>("OnBrowserClosed")
        // (message) Closes the browser when the message is "close", then tells `luaCallback` "OnJsCallback" and
        // the message.
        .Method<&BrowserOpen::OnJsCallback>("OnJsCallback")
        // The behaviour made last, to which the browser's events go; nil before there is one.
        .Field<&BrowserOpen::Instance>("Instance")
        // The address opened last, which `OpenUrl` opens without one; at first the setting "customer_service_url".
        .Field<&BrowserOpen::openPageUrl>("openPageUrl")
        // Script run in the first page of each opening; empty runs the one that defines `closeThisWebView`.
        .Field<&BrowserOpen::imbedJs>("imbedJs")
        // Script run in the page when the back button is pressed; empty runs none. "onBackClick()" by default.
        .Field<&BrowserOpen::backJsCode>("backJsCode")
        // How the browser shows; at first without the address as title, without the top bar, and with its own back
        // button.
        .Field<&BrowserOpen::options>("options")
        // The function told of each event of the browser: it gets the name of the event, then its arguments; nil
        // tells none.
        .Field<&BrowserOpen::luaCallback>("luaCallback");
}

void BindReports(Module& globals) {
    globals
        .Library("AnalyticsManager")
        // Starts analytics with the settings "analytics_app_id" and "analytics_server", with all automatic events,
        // and sends "app_start"; each call sends it again.
        .Method<&AnalyticsManager::LaunchTrack>("LaunchTrack")
        // (eventName, properties) Sends an event with those properties, whose keys and values are texts or
        // integers; any other is an error, and nothing is sent. An empty name sends nothing.
        .Method<&AnalyticsManager::SendEvent>("SendEvent", Defaults(nullptr))
        // (id) The user to whom later events belong; logs the id analytics then uses.
        .Method<&AnalyticsManager::SetUserID>("SetUserID")
        // (key, value) A property attached to every later event; an empty key or value is ignored.
        .Method<&AnalyticsManager::SetSuperProperties>("SetSuperProperties")
        // The version of this interface.
        .Constant("Version", AnalyticsManager::Version);

    globals
        .Library("CrashReportUtil")
        // (rid) The user named in later crash reports.
        .Method<&CrashReportUtil::SetUserID>("SetUserID")
        // (key, value) A pair of texts attached to later crash reports.
        .Method<&CrashReportUtil::PutUserData>("PutUserData");

    globals
        .Library("CrashReportTestUtil")
        // Does nothing.
        .Method<&CrashReportTestUtil::TestError>("TestError")
        // Does nothing.
        .Method<&CrashReportTestUtil::TestException>("TestException");
}

void BindMarkets(Module& globals) {
    globals
        .Class<ReviewManager, Behaviour>("ReviewManager")
        // (market, gamePackage, appId) Opens the game's page in the client of a market ("taptap", "xiaomi", "bili"
        // and the like); false for an unknown market, outside Android or when no client of it is installed, which
        // the player is told by a toast.
        .Method<&ReviewManager::ReviewInMarket>("ReviewInMarket")
        // Asks the store for its in-app review dialog; the outcome is only logged.
        .Method<&ReviewManager::OpenGooglePlayReview>("OpenGooglePlayReview")
        // The behaviour made last; nil before there is one.
        .Getter<&ReviewManager::Instance>("Instance");

    globals
        .Library("TapTapUpdateManager")
        // (appId) Opens the update page of the app of that id in the TapTap client; does nothing without the
        // client.
        .Method<&TapTapUpdateManager::Update>("Update")
        // Whether the TapTap client is installed.
        .Method<&TapTapUpdateManager::TapTapIsExist>("TapTapIsExist");
}

void BindScreenCapture(Module& globals) {
    globals
        .Library("TextureGrabTool")
        // (callback) Takes a picture of the whole screen at the end of this frame and makes it the current one;
        // the callback gets it as a sprite, or nil after a failure.
        .Method<&TextureGrabTool::GrabScreen>("GrabScreen")
        // (window, callback) As `GrabScreen`, of what shows of the window's rectangle; the whole screen, with an
        // error logged, without a window or rectangle. A window off the screen is a failure.
        .Method<&TextureGrabTool::GrabScreenByRect>("GrabScreenByRect")
        // (address, name, callback) Posts the current picture as the JPG file `Md5Encrypt(name)`; the callback
        // gets the address followed by that digest, or the empty text after a failure.
        .Method<&TextureGrabTool::UploadTexData>("UploadTexData")
        // (folder, name) Writes the current picture as "folder/name.jpg"; false without a picture or when it
        // cannot be written.
        .Method<&TextureGrabTool::SaveTexToLocal>("SaveTexToLocal")
        // A new sprite of the current picture; nil without one.
        .Method<&TextureGrabTool::GetCurSprite>("GetCurSprite")
        // (address, callback) Fetches the address followed by ".jpg" as the current picture; the callback gets it
        // as a sprite, or nil after a failure, when the current picture stays.
        .Method<&TextureGrabTool::GetSpriteFromUrl>("GetSpriteFromUrl")
        // (texture) A new sprite of the whole texture.
        .Method<&TextureGrabTool::Tex2Sprite>("Tex2Sprite")
        // (text) The MD5 digest of the text, in upper-case hexadecimal.
        .Method<&TextureGrabTool::Md5Encrypt>("Md5Encrypt")
        // (texture, path, callback) Writes the texture as PNG when the path ends with "png", otherwise as JPG; the
        // callback gets "success" or "fail" at once.
        .Method<&TextureGrabTool::SaveTexture>("SaveTexture", Defaults(nullptr));
}

}  // namespace

void BindDeviceServices(Module& globals) {
    BindPush(globals);
    BindLinks(globals);
    BindReports(globals);
    BindMarkets(globals);
    BindScreenCapture(globals);
    globals.Enum<AutoRotateState>("AutoRotateState");
}

}  // namespace gamehost
