#include "engine/device/standins/StandIns.h"

namespace gamehost {

void InstallStandIns() {
    InstallSystemStandIns();
    InstallCpuInfoStandIns();
}

}  // namespace gamehost
