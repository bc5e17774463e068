#pragma once

// The Java classes of the simulated phone. Each installer reads its own members of the device file.

namespace gamehost {

void InstallStandIns();

void InstallSystemStandIns();
void InstallNotchStandIns();
void InstallCpuInfoStandIns();
void InstallActivityStandIns();
void InstallPublisherSdkStandIn();
void InstallNotificationStandIns();
void InstallBrowserStandIn();
void InstallReportingStandIns();
void InstallHardwareStandIns();
void InstallCloudClientStandIns();
void InstallCloudPlayStandIns();
void InstallUpdateStandIns();

}  // namespace gamehost
