#include "bindings/Bindings.h"
#include "host/update/UpdateManager.h"

namespace gamehost {

void BindUpdateManager(Module& globals) {
    globals.Class<UpdateManager, Behaviour>("UpdateManager")
        .HostName("Client.UpdateManager")
        .Method<&UpdateManager::BootGame>("BootGame")
        .Getter<&UpdateManager::Instance>("Instance");
}

}  // namespace gamehost
