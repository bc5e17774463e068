#pragma once

#include "base/Bytes.h"
#include "engine/net/WebSocketClient.h"

namespace gamehost {

/// A frame that is built once and sent any number of times.
class WebSocketFrame {
public:
    static WebSocketFrame NewPing(ByteView payload) {
        return {WebSocketOpcode::Ping, std::string(AsText(payload))};
    }

    WebSocketOpcode opcode;
    std::string payload;
};

/// The websocket client with one callback for each kind of event, on which `NewNetworkManager` builds.
class WebClientSocket final : public WebSocketClient {
    template <class Kind, class... Details>
    using Handler = Callback<Kind, void(std::shared_ptr<WebClientSocket>, Details...)>;

public:
    using OnWebSocketOpenDelegate = Handler<struct WebSocketOpenKind>;
    using OnWebSocketMessageDelegate = Handler<struct WebSocketMessageKind, OptionalText>;
    using OnWebSocketBytesDelegate = Handler<struct WebSocketBytesKind, Bytes>;
    using OnWebSocketClosedDelegate = Handler<struct WebSocketClosedKind, std::uint16_t, OptionalText>;
    using OnWebSocketErrorDelegate = Handler<struct WebSocketErrorKind, std::shared_ptr<Error>>;
    using OnWebsocketPingPongDelegate = Handler<struct WebSocketPingPongKind, Bytes>;

    using WebSocketClient::WebSocketClient;

    void SendFrame(const WebSocketFrame& frame) { Send(frame.opcode, frame.payload); }

    OnWebSocketOpenDelegate OnOpen;
    OnWebSocketMessageDelegate OnMessage;
    OnWebSocketBytesDelegate OnBytes;
    OnWebSocketClosedDelegate OnClosed;
    OnWebSocketErrorDelegate OnError;
    OnWebsocketPingPongDelegate OnPing;
    OnWebsocketPingPongDelegate OnPong;

private:
    std::shared_ptr<WebClientSocket> Self() { return {shared_from_this(), this}; }

    void RaiseOpen() override;
    void RaiseMessage(WebSocketOpcode opcode, const std::string& payload) override;
    void RaiseError(const std::string& message) override;
    void RaiseClose(int code, const std::string& reason) override;
};

}  // namespace gamehost
