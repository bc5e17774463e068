#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// The kinds of a remote-push service's alias responses.
struct BindAliasActionType {
    static constexpr std::string_view kBind = "bindAlias";
    static constexpr std::string_view kUnbind = "unbindAlias";
};

/// Receives the messages of a remote-push service, and only logs them.
class RemotePushClient : public Behaviour {
public:
    // For the service; the host does not read them.
    std::string appId;
    std::string appKey;
    std::string appSecret;
    bool tokenSent = false;

    void Describe(Fields& fields) override;
    void ListMethods(Methods& methods) override;

private:
    void OnStart() override;
};

}  // namespace gamehost
