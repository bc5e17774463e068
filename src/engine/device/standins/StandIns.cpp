#include "engine/device/standins/StandIns.h"

#include "engine/device/standins/DeviceEvents.h"

namespace gamehost {

void InstallStandIns() {
    DeviceEvents::Install();
    InstallSystemStandIns();
    InstallNotchStandIns();
    InstallCpuInfoStandIns();
    InstallActivityStandIns();
    InstallPublisherSdkStandIn();
    InstallNotificationStandIns();
    InstallBrowserStandIn();
    InstallReportingStandIns();
    InstallHardwareStandIns();
    InstallCloudClientStandIns();
    InstallCloudPlayStandIns();
    InstallUpdateStandIns();
}

}  // namespace gamehost
