/*
 * Keeps socket clients by name and brings their events to the scripts. An event enters through
 * EnqueueEvent, waits in the main-thread queue, and is then sorted by Dispatch to the event
 * callback or the message callback. Connect, Send and Dispose work on the same map of clients.
 */
#include "host/net/GNetworkManager.h"

#include <map>

#include "engine/core/EngineLog.h"
#include "host/core/MainThreadDispatcher.h"
#include "host/net/NetworkCallbacks.h"

namespace gamehost {
namespace {

std::map<std::string, std::shared_ptr<SocketClient>> _sockets;
NetworkCallbacks callbacks("GNetworkManager");

void Dispatch(const std::shared_ptr<SocketClient>& sock, SocketEvent event, const std::optional<Bytes>& data) {
    switch (event) {
        case SocketEvent::Open: return GNetworkManager::OnConnOpen(sock, data);
        case SocketEvent::Error: return callbacks.Event("error", sock, data);
        case SocketEvent::Close: return callbacks.Event("close", sock, data);
        case SocketEvent::Message: return callbacks.Message(sock, data);
        // Pings and pongs share the message callback; a fixed word stands in the place of the
        // body, and their data is not passed on.
        case SocketEvent::Ping: return callbacks.Message(sock, std::string_view("ping"));
        case SocketEvent::Pong: return callbacks.Message(sock, std::string_view("pong"));
    }
}

}  // namespace

std::shared_ptr<SocketClient> GNetworkManager::Connect(const std::string& host, int port,
                                                       const std::string& server_name) {
    // The local pointer keeps the old client alive through Destory, whatever happens to its map
    // entry.
    if (const auto previous = GetClient(server_name)) {
        EngineLog::Warning("Socket({0}/{1}:{2}) already exist, auto close", server_name, host, port);
        previous->Destory();
    }
    auto client = std::make_shared<SocketClient>(server_name);
    _sockets[server_name] = client;
    client->Init();
    client->ConnectServer(host, port);
    return client;
}

std::shared_ptr<SocketClient> GNetworkManager::GetClient(const std::string& server_name) {
    // `[]` would add a null client for an unknown name.
    const auto entry = _sockets.find(server_name);
    return entry == _sockets.end() ? nullptr : entry->second;
}

void GNetworkManager::Send(ByteView b, const std::string& server_name) {
    const auto client = GetClient(server_name);
    client ? client->Send(b) : EngineLog::Warning("Client {0} not exist", server_name);
}

void GNetworkManager::SetNetworkCallback(lua::Function func, lua::Function messageFunc) {
    callbacks.Set(std::move(func), std::move(messageFunc));
}

void GNetworkManager::EnqueueEvent(std::string_view /*server_name*/, std::shared_ptr<SocketClient> sock,
                                   SocketEvent event_id, std::optional<Bytes> data) {
    // The task owns its data until it runs. It does not consult the map, so an event of a client
    // that has since been replaced is still dispatched.
    MainThreadDispatcher::Enqueue(
        [sock = std::move(sock), event_id, data = std::move(data)] { Dispatch(sock, event_id, data); });
}

void GNetworkManager::OnConnOpen(const std::shared_ptr<SocketClient>& conn, const std::optional<Bytes>& data) {
    callbacks.Event("open", conn, data);
}

void GNetworkManager::Dispose() {
    // Cleared first, so that events caused by the closing below reach no script. The map is
    // emptied before the loop, so nothing called from Close can change what is being iterated.
    callbacks.Clear();
    const auto sockets = std::exchange(_sockets, {});
    if (!sockets.empty())
        EngineLog::Warning("Still has {0} client(s) when GNetworkManager dispose", sockets.size());
    for (const auto& [name, client] : sockets) client->Close(1000, "Dispose");
}

}  // namespace gamehost
