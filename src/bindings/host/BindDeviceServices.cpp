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
    globals.Class<PushManager>("PushManager")
        .Constructor<>()
        .Method<&PushManager::Init>("Init")
        .Method<&PushManager::ShutDown>("ShutDown")
        .Method<&PushManager::Notify>("Notify", Defaults(nullptr, nullptr))
        .Method<&PushManager::NotifyDelay>("NotifyDelay", Defaults(nullptr, nullptr))
        .Method<&PushManager::Clear>("Clear")
        .Method<&PushManager::ClearAll>("ClearAll")
        .Method<&PushManager::Dispose>("Dispose")
        .Method<&PushManager::IsTurnOn>("IsTurnOn")
        .Method<&PushManager::TurnOn>("TurnOn")
        .Method<&PushManager::TurnOff>("TurnOff")
        .Method<&PushManager::SetTag>("SetTag")
        .Method<&PushManager::SetTags>("SetTags")
        .Method<&PushManager::BindPushAlias>("BindPushAlias")
        .Method<&PushManager::UnbindPushAlias>("UnbindPushAlias")
        .Method<&PushManager::GetPushClientId>("GetPushClientId")
        .Method<&PushManager::GetNotificationPermission>("GetNotificationPermission")
        .Method<&PushManager::IsNotificationEnable>("IsNotificationEnable")
        .Method<&PushManager::OnApplicationPause>("OnApplicationPause")
        .Method<&PushManager::OnApplicationQuit>("OnApplicationQuit")
        .Field<&PushManager::m_LocalPush>("m_LocalPush");
}

void BindLinks(Module& globals) {
    globals.Class<DeepLinkManager, Behaviour>("DeepLinkManager")
        .Method<&DeepLinkManager::Init>("Init")
        .Method<&DeepLinkManager::SetCallback>("SetCallback")
        .Method<&DeepLinkManager::OnRecvNotify>("OnRecvNotify")
        .Method<&DeepLinkManager::RecvAndroidDL>("RecvAndroidDL")
        .Method<&DeepLinkManager::GetUrl>("GetUrl")
        .Getter<&DeepLinkManager::Instance>("Instance");

    globals.Class<BrowserOpen, Behaviour>("BrowserOpen")
        .Method<&BrowserOpen::OpenUrl>("OpenUrl", Defaults(nullptr))
        .Method<&BrowserOpen::ClearBrowserCache>("ClearBrowserCache")
        .Method<&BrowserOpen::CallLua>("CallLua")
        .Method<&BrowserOpen::OnBrowserStartLoading>("OnBrowserStartLoading")
        .Method<&BrowserOpen::OnBrowserFinishLoading>("OnBrowserFinishLoading")
        .Method<&BrowserOpen::OnBrowserFinishLoadingWithError>("OnBrowserFinishLoadingWithError")
        .Method<&BrowserOpen::OnBackButtonPressed>("OnBackButtonPressed")
        .Method<&BrowserOpen::OnBrowserClosed>("OnBrowserClosed")
        .Method<&BrowserOpen::OnJsCallback>("OnJsCallback")
        .Field<&BrowserOpen::Instance>("Instance")
        .Field<&BrowserOpen::openPageUrl>("openPageUrl")
        .Field<&BrowserOpen::imbedJs>("imbedJs")
        .Field<&BrowserOpen::backJsCode>("backJsCode")
        .Field<&BrowserOpen::options>("options")
        .Field<&BrowserOpen::luaCallback>("luaCallback");
}

void BindReports(Module& globals) {
    globals.Library("AnalyticsManager")
        .Method<&AnalyticsManager::LaunchTrack>("LaunchTrack")
        .Method<&AnalyticsManager::SendEvent>("SendEvent", Defaults(nullptr))
        .Method<&AnalyticsManager::SetUserID>("SetUserID")
        .Method<&AnalyticsManager::SetSuperProperties>("SetSuperProperties")
        .Constant("Version", AnalyticsManager::Version);

    globals.Library("CrashReportUtil")
        .Method<&CrashReportUtil::SetUserID>("SetUserID")
        .Method<&CrashReportUtil::PutUserData>("PutUserData");

    globals.Library("CrashReportTestUtil")
        .Method<&CrashReportTestUtil::TestError>("TestError")
        .Method<&CrashReportTestUtil::TestException>("TestException");
}

void BindMarkets(Module& globals) {
    globals.Class<ReviewManager, Behaviour>("ReviewManager")
        .Method<&ReviewManager::ReviewInMarket>("ReviewInMarket")
        .Method<&ReviewManager::OpenGooglePlayReview>("OpenGooglePlayReview")
        .Getter<&ReviewManager::Instance>("Instance");

    globals.Library("TapTapUpdateManager")
        .Method<&TapTapUpdateManager::Update>("Update")
        .Method<&TapTapUpdateManager::TapTapIsExist>("TapTapIsExist");
}

void BindScreenCapture(Module& globals) {
    globals.Library("TextureGrabTool")
        .Method<&TextureGrabTool::GrabScreen>("GrabScreen")
        .Method<&TextureGrabTool::GrabScreenByRect>("GrabScreenByRect")
        .Method<&TextureGrabTool::UploadTexData>("UploadTexData")
        .Method<&TextureGrabTool::SaveTexToLocal>("SaveTexToLocal")
        .Method<&TextureGrabTool::GetCurSprite>("GetCurSprite")
        .Method<&TextureGrabTool::GetSpriteFromUrl>("GetSpriteFromUrl")
        .Method<&TextureGrabTool::Tex2Sprite>("Tex2Sprite")
        .Method<&TextureGrabTool::Md5Encrypt>("Md5Encrypt")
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
