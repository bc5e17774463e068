#include "host/net/NewNetworkManager.h"

#include "base/Utf.h"
#include "host/core/MainThreadDispatcher.h"
#include "host/net/IdentityOf.h"
#include "host/net/NetworkCallbacks.h"

namespace gamehost {
namespace {

using WsClient = NewNetworkManager::WsClient;

NetworkCallbacks callbacks("NewNetworkManager");

/// A handler for the client's socket that passes the event on for as long as the client exists.
auto Relay(const std::shared_ptr<WsClient>& client, auto relay) {
    return [weak = std::weak_ptr(client), relay](const auto& /*socket*/, const auto&... details) {
        if (const auto alive = weak.lock()) relay(*alive, details...);
    };
}

}  // namespace

std::shared_ptr<WsClient> WsClient::New(std::string_view url) {
    std::shared_ptr<WsClient> client(new WsClient(url));
    WebClientSocket& ws = *client->_ws;
    ws.OnOpen = Relay(client, OnWsOpen);
    ws.OnClosed = Relay(client, OnWsClose);
    ws.OnMessage = Relay(client, [](WsClient& c, const OptionalText& text) { OnWsMessage(c, text, "text"); });
    ws.OnBytes =
        Relay(client, [](WsClient& c, ByteView data) { OnWsMessage(c, DecodeUtf8(AsText(data)), "text"); });
    ws.OnPing = Relay(client, [](WsClient& c, ByteView) { OnWsMessage(c, "", "ping"); });
    ws.OnPong = Relay(client, [](WsClient& c, ByteView) { OnWsMessage(c, "", "pong"); });
    ws.OnError = Relay(client, [](WsClient& c, const std::shared_ptr<Error>& failure) {
        OnWsWarn(ToText(failure));
        OnWsError(c, 0, ToText(failure));
    });
    return client;
}

std::shared_ptr<WsClient> NewNetworkManager::Connect(std::string_view host, int port) {
    auto client = WsClient::New(Format("ws://{0}:{1}", host, port));
    if (const auto previous = std::exchange(_sockets[client->Url()], client)) {
        EngineLog::Warning("Socket({0}) already exist, auto close", client->Url());
        previous->Close(WebSocketSession::kNormalClosure, "client replaced");
    }
    return client;
}

void NewNetworkManager::SetNetworkCallback(lua::Function func, lua::Function messageFunc) {
    callbacks.Set(std::move(func), std::move(messageFunc));
}

void NewNetworkManager::CloseAll() {
    for (const auto& [url, client] : _sockets)
        if (client) client->Close(WebSocketSession::kNormalClosure, "exit");
}

void NewNetworkManager::Dispose() {
    callbacks.Clear();
}

void NewNetworkManager::OnWsOpen(WsClient& ws) {
    MainThreadDispatcher::Enqueue([c = ws.shared_from_this()] {
        EngineLog::Info("Websocket({0}/{1})连接开启", *c, IdentityOf(c.get()));
        c->IsOpen = true;
        callbacks.Event("open", c);
    });
}

void NewNetworkManager::OnWsClose(WsClient& ws, int code, const OptionalText& msg) {
    MainThreadDispatcher::Enqueue([c = ws.shared_from_this(), code, msg] {
        EngineLog::Info("Websocket({0}/{1})连接关闭({2}/{3})", c->Url(), IdentityOf(c.get()), code, msg);
        c->IsOpen = false;
        if (const auto entry = _sockets.find(c->Url()); entry != _sockets.end()) {
            // Scripts would take the close of a replaced connection for that of its successor.
            if (entry->second && entry->second != c) return;
            _sockets.erase(entry);
        }
        callbacks.Event("close", c, code, msg);
    });
}

void NewNetworkManager::OnWsError(WsClient& ws, int code, const OptionalText& msg) {
    MainThreadDispatcher::Enqueue([c = ws.shared_from_this(), code, msg] {
        EngineLog::Info("Websocket({0}/{1})发生错误：{2}", c->Url(), IdentityOf(c.get()), msg);
        callbacks.Event("error", c, code, msg);
    });
}

void NewNetworkManager::OnWsMessage(WsClient& ws, const OptionalText& data, const OptionalText& type) {
    MainThreadDispatcher::Enqueue([c = ws.shared_from_this(), data, type] { callbacks.Message(c, data, type); });
}

}  // namespace gamehost
