#pragma once

#include <map>

#include "base/Format.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Sends the player to rate the game in an app market.
class ReviewManager : public Behaviour {
public:
    /// A market's client apps, in the order in which they are tried.
    using Packages = std::vector<std::string>;

    static Handle<ReviewManager> Instance() { return s_instance; }

    ReviewManager();

    /// False for an unknown market and when none of its clients is installed. True also when the client then
    /// fails to open, which the player sees as a toast.
    bool ReviewInMarket(const std::string& market, const OptionalText& gamePackage, const OptionalText& appId);
    /// As above. Without a list, the system chooses the app.
    bool OpenWithUrl(const std::string& link, const std::optional<Packages>& packages);
    /// Asks the store for its in-app review dialog, and only logs the outcome.
    void OpenGooglePlayReview() { StartRoutine(ReviewInApp()); }

    void SetMarket(const std::string& market, Packages packages) { m_marketMap[market] = std::move(packages); }
    /// Throws for an unknown market.
    const Packages& GetMarketPackage(const std::string& market) const { return m_marketMap.at(market); }

private:
    static Routine ReviewInApp();

    void OnCreate() override { s_instance = this; }

    static inline Handle<ReviewManager> s_instance;
    std::map<std::string, Packages> m_marketMap;
};

}  // namespace gamehost
