/*
 * Hands nine component classes to ClassRegistry in one call, as template arguments.
 */
#include "host/sdk/SdkClasses.h"

#include "engine/scene/ClassRegistry.h"
#include "host/sdk/cloud/CirrixLauncher.h"
#include "host/sdk/cloud/CloudGameSdk.h"
#include "host/sdk/links/BrowserOpen.h"
#include "host/sdk/links/DeepLinkManager.h"
#include "host/sdk/market/ReviewManager.h"
#include "host/sdk/publisher/YarvelSdkCallBack.h"
#include "host/sdk/push/RemotePushClient.h"
#include "host/sdk/reports/DebugReportManager.h"
#include "host/sdk/state/PLOV_SystemVolume.h"

namespace gamehost {

void RegisterSdkClasses() {
    // A new component needs its include above as well as its name here, since the call works on
    // the class itself.
    ClassRegistry::Add<YarvelSdkCallBack, RemotePushClient, DeepLinkManager, BrowserOpen, DebugReportManager,
                       ReviewManager, PLOV_SystemVolume, CirrixLauncher, CloudGameSdk>();
}

}  // namespace gamehost
