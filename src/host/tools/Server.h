#pragma once

#include <map>
#include <mutex>

#include "engine/net/Tcp.h"
#include "host/tools/TelnetClient.h"

namespace gamehost {

/// A telnet server in character mode: it echoes what is typed, as "*" until the client has logged in, and raises
/// whole lines. Held by shared pointer; any thread. A client that stops reading is dropped, never waited for.
class Server : public std::enable_shared_from_this<Server> {
public:
    static constexpr std::string_view END_LINE = "\r\n";
    static constexpr std::string_view CURSOR = " > ";
    /// Connections that have not logged in; any more are closed at once.
    static constexpr std::ptrdiff_t kMaxGuests = 8;
    /// How long a connection may take to log in, in seconds of real time.
    static constexpr double kLoginTime = 30;

    /// `dataSize` is that of each connection's receive buffer.
    Server(std::string ip, int port, std::size_t dataSize)
        : m_ip(std::move(ip)), m_port(port), m_dataSize(dataSize) {}
    ~Server() { stop(); }

    Status start();
    /// Closes the listening socket and every connection, without events.
    void stop();
    /// Once started, the port that is really bound.
    int Port() const { return m_port; }

    // For the event handlers. Characters outside ASCII are sent as "?".
    void sendMessageToClient(TelnetClient& client, std::string_view text);
    void clearClientScreen(TelnetClient& client);
    void kickClient(TelnetClient& client);

    /// To every client that has logged in, on a line of its own and in place of what the client was typing.
    void sendMessageToAll(std::string_view text);
    /// Kicks the clients that have not logged in within `kLoginTime` of the first call that saw them. Called
    /// each frame, with the real time in seconds.
    void kickLateGuests(double now);

    /// Set before the start: what is sent to all shows it as "***".
    std::string secret;

    // Set before the start, and raised on the network thread under the server's lock.
    std::function<void(TelnetClient&)> ClientConnected;
    /// Only for a client that was kicked.
    std::function<void(TelnetClient&)> ClientDisconnected;
    std::function<void(TelnetClient&, const std::string& line)> MessageReceived;

private:
    void Accept(const std::shared_ptr<TcpStream>& stream, const std::string& peer);
    void Receive(TelnetClient& client, ByteView bytes);
    void Write(TelnetClient& client, std::string_view bytes);
    void Drop(TelnetClient& client);

    const std::string m_ip;
    int m_port;
    const std::size_t m_dataSize;

    std::recursive_mutex m_mutex;
    std::shared_ptr<TcpListener> m_serverSocket;
    std::map<std::uint32_t, std::shared_ptr<TelnetClient>> m_clients;
    std::uint32_t m_lastId = 0;
};

}  // namespace gamehost
