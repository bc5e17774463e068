/*
 * Turns a market's name into its review link and opens that in one of the market's client apps, or
 * runs the store's in-app review as a routine. ReviewInMarket looks the name up in the market map,
 * builds the link and hands both to OpenWithUrl, which needs an Android activity and picks the
 * first installed client. SetMarket can extend or change the map, and a market added that way gets
 * the general link.
 */
#include "host/sdk/market/ReviewManager.h"

#include "engine/core/EngineLog.h"
#include "engine/device/StoreReview.h"
#include "host/sdk/market/MarketClient.h"

namespace gamehost {
namespace {

std::string ReviewLink(std::string_view market, const OptionalText& gamePackage, const OptionalText& appId) {
    if (market == "bili") return Format("bilibili://game_center/detail?id={0}", appId);
    if (market == "4399") return Format("m4399://gameDetail?gameId={0}&package={1}", appId, gamePackage);
    if (market == "taptap") return MarketClient::TapTapLink(Format("tab_name=review&app_id={0}", appId));
    return Format("market://details?id={0}", gamePackage);
}

/// Tells the player when there is none.
OptionalText FindClient(const ReviewManager::Packages& packages) {
    using enum MarketClient::Presence;
    // An empty list thus counts as a client that is not installed, not as a failed check.
    auto presence = Missing;
    // The first installed package wins: "com.taptap" is taken even when "com.taptap.pad" is there
    // too.
    for (const std::string& package : packages) {
        presence = MarketClient::Check(package);
        if (presence == Installed) return package;
    }
    if (presence == Missing)
        EngineLog::Warning("没有安装指定的应用市场 {0}", packages.empty() ? "" : packages.front());
    MarketClient::ShowToast("应用市场未安装");
    EngineLog::Write(presence == Missing ? LogType::Info : LogType::Warning, "用户没有安装相应的应用市场");
    return std::nullopt;
}

}  // namespace

ReviewManager::ReviewManager()
    : m_marketMap{
          {"taptap", {"com.taptap", "com.taptap.pad"}},
          {"tencent", {"com.tencent.android.qqdownloader"}},
          {"xiaomi", {"com.xiaomi.market"}},
          {"huawei", {"com.huawei.appmarket"}},
          {"meizu", {"com.meizu.mstore"}},
          {"oppo", {"com.oppo.market"}},
          {"vivo", {"com.bbk.appstore"}},
          {"lenovo", {"com.lenovo.leos.appstore"}},
          {"kupai", {"com.yulong.android.coolmart"}},
          {"jinli", {"com.gionee.aora.market"}},
          {"jiuyou", {"cn.ninegame.gamemanager"}},
          {"4399", {"com.m4399.gamecenter"}},
          {"bili", {"tv.danmaku.bili"}},
      } {}

bool ReviewManager::ReviewInMarket(const std::string& market, const OptionalText& gamePackage,
                                   const OptionalText& appId) {
    // Tested first, because GetMarketPackage throws for an unknown name.
    if (m_marketMap.contains(market))
        return OpenWithUrl(ReviewLink(market, gamePackage, appId), GetMarketPackage(market));
    EngineLog::Error("没有找到相关的应用市场配置");
    return false;
}

bool ReviewManager::OpenWithUrl(const std::string& link, const std::optional<Packages>& packages) {
    if (!JavaObject::Activity()) {
        EngineLog::Warning("无法获取当前的Activity，请确定是否在安卓环境运行");
        return false;
    }
    const OptionalText client = packages ? FindClient(*packages) : std::nullopt;
    // FindClient has already told the player. Without a list, the empty client goes on to Open.
    if (packages && !client) return false;
    MarketClient::Open(link, client);
    return true;
}

// The launch needs a finished request, so each step is awaited and checked before the next. The
// number in the log tells which step failed.
Routine ReviewManager::ReviewInApp() {
    const auto request = StoreReview::RequestFlow();
    co_await request;
    if (const auto& error = request->FailureReason())
        co_return EngineLog::Error("1 打开GooglePlay 应用评论失败:{0}", error);

    const auto launch = request->LaunchFlow();
    co_await launch;
    if (const auto& error = launch->FailureReason())
        co_return EngineLog::Error("2 打开GooglePlay 应用评论失败:{0}", error);
    EngineLog::Info("打开GooglePlay应用评论完成");
}

}  // namespace gamehost
