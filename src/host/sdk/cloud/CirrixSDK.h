#pragma once

#include "host/sdk/cloud/CirrixAccount.h"
#include "host/sdk/cloud/CirrixDevice.h"
#include "host/sdk/cloud/CirrixFiles.h"
#include "host/sdk/cloud/CirrixStoredPrefs.h"

namespace gamehost {

/// The bridge to the cloud client, as one static class over its units. Outside that client its channel stays
/// closed. Main thread only.
class CirrixSDK : public CirrixAccount, public CirrixDevice, public CirrixFiles, public CirrixStoredPrefs {
public:
    static bool IsRunningOnNimbo();

    /// Inside the cloud client: opens the channel, once a process, and fetches the preferences and what is known
    /// of the device.
    static void Launch();
    static void Update() { UpdateStoredPrefs(); }
    static void Quit();

    // These do nothing while the channel is closed.
    static void OpenHelpCenter();
    static void OpenAccountCenter();
    static void SendCreateChar();
    static void OpenLicense();
    static void OpenPrivacy();
    static void OpenMicroCommunityVerticalScreen(const std::string& action, const std::string& name,
                                                 const std::string& userID, const std::string& userToken,
                                                 const OptionalText& config);

private:
    static void LaunchExtension();
};

}  // namespace gamehost
