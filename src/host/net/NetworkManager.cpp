/*
 * Opens WebSocket clients, keeps them by URL and passes their events to the scripts. Connect
 * attaches the handlers; each of them queues a main-thread task that calls the script callback,
 * and the task for a close also removes the map entry.
 */
#include "host/net/NetworkManager.h"

#include <map>

#include "base/Text.h"
#include "host/core/Config.h"
#include "host/core/Log.h"
#include "host/core/MainThreadDispatcher.h"
#include "host/net/NetworkCallbacks.h"

namespace gamehost {
namespace {

std::map<std::string, std::shared_ptr<WebSocket>> _sockets;
NetworkCallbacks callbacks("NetworkManager");

void WriteNetworkLog(LogType type, const std::string& message) {
    if (type == LogType::Info) return Log::Info("WS:{0}", message);
    const LogLevel level = type == LogType::Warning ? LogLevel::Warn : LogLevel::Error;
    Log::DoLog(Format("WS:{0}", message), level);
    // The first line of the call stack follows as an entry of its own, at the same level.
    Log::DoLog(Split(CallStack(1).ToString(), '\n').front(), level);
}

}  // namespace

std::shared_ptr<WebSocket> NetworkManager::Connect(std::string_view host, int port) {
    auto socket = std::make_shared<WebSocket>(Format("ws://{0}:{1}", host, port));
    if (Config::Instance() && Config::Instance()->EnableNetworkLog) socket->Logger = WriteNetworkLog;
    if (_sockets.erase(socket->Url()) > 0) EngineLog::Warning("Socket({0}) already exist", socket->Url());

    // Only the client itself raises its events, so these cannot outlive it.
    WebSocket& ws = *socket;
    // Attached before Open, so that no event comes too early for the handlers. A captured shared
    // pointer, held by the socket's own events, would make the socket keep itself alive.
    ws.OnOpen += [&ws](const auto&, const auto& e) { OnWsOpen(ws, e.get()); };
    ws.OnClose += [&ws](const auto&, const auto& e) { OnWsClose(ws, *e); };
    ws.OnMessage += [&ws](const auto&, const auto& e) { OnWsMessage(ws, *e); };
    ws.OnError += [&ws](const auto&, const auto& e) { OnWsError(ws, *e); };
    ws.DeliverPings = true;
    ws.Open();
    _sockets[ws.Url()] = socket;
    return socket;
}

void NetworkManager::SetNetworkCallback(lua::Function func, lua::Function messageFunc) {
    callbacks.Set(std::move(func), std::move(messageFunc));
}

void NetworkManager::Dispose() {
    // The sockets are not closed here and stay in the map. Events still in the queue are dropped
    // unless new callbacks are set before their tasks run.
    callbacks.Clear();
}

void NetworkManager::OnWsOpen(WebSocket& sender, const EventArgs* /*e*/) {
    // The task may run after this handler has returned, so it holds what Self gives and not the
    // reference. The handlers below copy their event data for the same reason.
    MainThreadDispatcher::Enqueue([ws = sender.Self()] {
        EngineLog::Info("Websocket({0})连接开启", ws->Url());
        callbacks.Event("open", ws);
    });
}

void NetworkManager::OnWsClose(WebSocket& sender, const CloseEventArgs& e) {
    MainThreadDispatcher::Enqueue([ws = sender.Self(), e] {
        EngineLog::Info("Websocket({0})连接关闭({1}/{2})", ws->Url(), e.Code, e.Reason);
        callbacks.Event("close", ws, e);
        _sockets.erase(ws->Url());
    });
}

void NetworkManager::OnWsError(WebSocket& sender, const ErrorEventArgs& e) {
    MainThreadDispatcher::Enqueue([ws = sender.Self(), e] {
        EngineLog::Info("Websocket({0})发生错误：{1}", ws->Url(), e.Message);
        callbacks.Event("error", ws, e);
    });
}

void NetworkManager::OnWsMessage(WebSocket& sender, const MessageEventArgs& e) {
    MainThreadDispatcher::Enqueue([ws = sender.Self(), opcode = e.opcode, data = e.Data()] {
        // The third argument tells scripts a ping or pong from an ordinary message. Unlike in
        // GNetworkManager, the payload goes with it.
        if (opcode == WebSocketOpcode::Ping) return callbacks.Message(ws, data, std::string_view("ping"));
        if (opcode == WebSocketOpcode::Pong) return callbacks.Message(ws, data, std::string_view("pong"));
        callbacks.Message(ws, data);
    });
}

}  // namespace gamehost
