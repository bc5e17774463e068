#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Receives the publisher SDK's answers, which come as messages to its methods, logs them with their tokens masked
/// and hands them unchanged to the callbacks of `YarvelSdk`.
class YarvelSdkCallBack : public Behaviour {
public:
    static constexpr std::string_view GAMEOBJECT = "YarvelSdk";

    /// Makes sure that the receiver exists and survives scene loads.
    static void Init();

    void ListMethods(Methods& methods) override;
};

}  // namespace gamehost
