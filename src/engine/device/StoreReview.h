#pragma once

#include "engine/device/Java.h"
#include "engine/scene/AsyncOperation.h"

namespace gamehost {

/// One step of the store's in-app review. Its failure reason is the store's error code.
class StoreReview : public AsyncOperation {
public:
    static std::shared_ptr<StoreReview> RequestFlow() { return Begin("requestReviewFlow", {}); }
    /// After a request that succeeded. The store decides whether a dialog is shown.
    std::shared_ptr<StoreReview> LaunchFlow() const { return Begin("launchReviewFlow", m_reviewInfo); }

private:
    static std::shared_ptr<StoreReview> Begin(std::string_view method, const JavaObject& reviewInfo);

    JavaObject m_reviewInfo;
};

}  // namespace gamehost
