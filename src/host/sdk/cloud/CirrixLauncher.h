#pragma once

#include "engine/scene/Behaviour.h"
#include "host/sdk/cloud/CirrixSDK.h"

namespace gamehost {

/// Drives the life cycle of `CirrixSDK`.
class CirrixLauncher : public Behaviour {
public:
    void OnFrame() override { CirrixSDK::Update(); }

private:
    void OnStart() override { CirrixSDK::Launch(); }
    void OnQuit() override { CirrixSDK::Quit(); }
};

}  // namespace gamehost
