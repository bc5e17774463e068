#pragma once

#include "host/sdk/publisher/YarvelSdk.h"

namespace gamehost {

/// For development without the publisher's SDK: every log-in, log-out and payment succeeds at once.
class YarvelSdkDefault final : public YarvelSdk {
public:
    using YarvelSdk::GetDeviceInfo;

    void Login(const TextCallback& loginEvent) override;
    void Logout(const TextCallback& logoutEvent) override;
    void Pay(Arg param, const TextCallback& payEvent) override;
    OptionalText GetDeviceInfo(bool encode) override;
    OptionalText GetProperties(PropEnum prop) override;
};

}  // namespace gamehost
