#include "host/sdk/publisher/YarvelSdk.h"

#include "engine/core/EngineLog.h"
#include "engine/core/Settings.h"
#include "host/sdk/publisher/YarvelSdkAndroid.h"
#include "host/sdk/publisher/YarvelSdkCallBack.h"
#include "host/sdk/publisher/YarvelSdkDefault.h"

namespace gamehost {

const std::shared_ptr<YarvelSdk>& YarvelSdk::Instance() {
    static std::shared_ptr<YarvelSdk> instance;
    if (instance) return instance;

    // The instance comes first: whatever is logged below may reach a script that asks for it.
    const bool offline = Settings::GetBool("offline_sdk");
    instance = offline ? std::shared_ptr<YarvelSdk>(std::make_shared<YarvelSdkDefault>())
                       : std::make_shared<YarvelSdkAndroid>();
    if (offline) EngineLog::Warning("The setting offline_sdk is on: every log-in and payment succeeds, unchecked");
    YarvelSdkCallBack::Init();
    return instance;
}

}  // namespace gamehost
