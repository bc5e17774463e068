#pragma once

#include "base/Utf.h"
#include "engine/net/WebSocketClient.h"
#include "lua/Reference.h"

namespace gamehost {

/// An event that has no details.
class EventArgs {};

class CloseEventArgs {
public:
    int Code;
    std::string Reason;
};

class ErrorEventArgs {
public:
    std::string Message;
};

class MessageEventArgs {
public:
    /// The payload as well-formed text.
    std::string Data() const { return DecodeUtf8(payload); }

    WebSocketOpcode opcode;
    std::string payload;
};

/// Gets the sender and the details.
template <class Arguments>
using EventHandler = Callback<struct EventHandlerKind, void(lua::Value, std::shared_ptr<Arguments>)>;

/// The websocket client with four events and their event objects, which `NetworkManager` hands to scripts.
class WebSocket final : public WebSocketClient {
public:
    using WebSocketClient::WebSocketClient;

    std::shared_ptr<WebSocket> Self() { return {shared_from_this(), this}; }

    /// Whether received pings are raised as messages, as pongs always are.
    bool DeliverPings = false;

    EventHandler<EventArgs> OnOpen;
    EventHandler<MessageEventArgs> OnMessage;
    EventHandler<ErrorEventArgs> OnError;
    EventHandler<CloseEventArgs> OnClose;

private:
    void RaiseOpen() override;
    void RaiseMessage(WebSocketOpcode opcode, const std::string& payload) override;
    void RaiseError(const std::string& message) override;
    void RaiseClose(int code, const std::string& reason) override;
};

}  // namespace gamehost
