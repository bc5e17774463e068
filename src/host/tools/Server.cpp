#include "host/tools/Server.h"

#include <algorithm>

#include "base/Text.h"
#include "base/Utf.h"

namespace gamehost {
namespace {

/// DO ECHO, DO REMOTE-FLOW-CONTROL, WILL ECHO, WILL SUPPRESS-GO-AHEAD.
constexpr std::string_view kNegotiation = "\xFF\xFD\x01\xFF\xFD\x21\xFF\xFB\x01\xFF\xFB\x03";
constexpr std::size_t kMaxQueued = 8 << 20;
constexpr int kBacklog = 16;

std::string ToAscii(std::string_view text) {
    std::string ascii;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t codePoint = NextCodePoint(text, at);
        ascii += codePoint < 0x80 ? static_cast<char>(codePoint) : '?';
    }
    return ascii;
}

}  // namespace

Status Server::start() {
    const std::scoped_lock lock(m_mutex);
    const auto listener = TcpListener::Listen(m_ip, m_port, kBacklog,
                                              [weak = weak_from_this()](const auto& stream, const auto& peer) {
                                                  const auto server = weak.lock();
                                                  server ? server->Accept(stream, peer) : stream->Close();
                                              });
    if (!listener) return Failure{listener.Reason()};
    m_serverSocket = *listener;
    m_port = m_serverSocket->Port();
    return {};
}

void Server::stop() {
    const std::scoped_lock lock(m_mutex);
    if (const auto listener = std::exchange(m_serverSocket, nullptr)) listener->Close();
    for (const auto& [id, client] : std::exchange(m_clients, {})) client->stream->Close();
}

void Server::Accept(const std::shared_ptr<TcpStream>& stream, const std::string& peer) {
    const std::scoped_lock lock(m_mutex);
    if (!m_serverSocket) return stream->Close();
    // Strangers that connect and say nothing must not keep the developer out.
    const auto isGuest = [](const auto& entry) { return entry.second->status != EClientStatus::LoggedIn; };
    if (std::ranges::count_if(m_clients, isGuest) >= kMaxGuests) return stream->Close();
    const auto client = std::make_shared<TelnetClient>(++m_lastId, peer, stream);
    m_clients[client->id] = client;
    Write(*client, kNegotiation);
    ClientConnected(*client);

    const auto received = [weak = weak_from_this(), client](ByteView bytes, const ReadAhead::Receipt&) {
        if (const auto server = weak.lock()) server->Receive(*client, bytes);
    };
    const auto ended = [weak = weak_from_this(), client](std::error_code) {
        if (const auto server = weak.lock()) server->Drop(*client);
    };
    stream->StartReceiving(std::make_shared<Bytes>(m_dataSize), {received, ended});
}

void Server::Receive(TelnetClient& client, ByteView bytes) {
    const std::scoped_lock lock(m_mutex);
    for (const std::uint8_t byte : bytes) {
        // What follows a wrong answer must not get a second try.
        if (!m_clients.contains(client.id)) return;
        TelnetInput::Effect effect = client.receivedData.Feed(byte);
        if (effect.overflowed) return kickClient(client);

        if (client.status != EClientStatus::LoggedIn) effect.typed.assign(effect.typed.size(), '*');
        if (!effect.typed.empty()) Write(client, effect.typed);
        if (effect.erased) Write(client, "\b \b");
        if (effect.line) MessageReceived(client, *effect.line);
    }
}

void Server::sendMessageToClient(TelnetClient& client, std::string_view text) {
    Write(client, ToAscii(text));
}

void Server::clearClientScreen(TelnetClient& client) {
    Write(client, "\x1B[1J\x1B[H");
}

void Server::kickClient(TelnetClient& client) {
    Drop(client);
    ClientDisconnected(client);
}

void Server::sendMessageToAll(std::string_view text) {
    const std::scoped_lock lock(m_mutex);
    if (m_clients.empty()) return;
    const std::string shown = secret.empty() ? std::string(text) : Replace(text, secret, "***");
    const std::string message = Format("{0}{1}{0}{2}", END_LINE, ToAscii(shown), CURSOR);
    // A write may drop its client.
    for (const auto clients = m_clients; const auto& [id, client] : clients) {
        if (client->status != EClientStatus::LoggedIn) continue;
        client->receivedData.ClearLine();
        Write(*client, message);
    }
}

void Server::kickLateGuests(double now) {
    const std::scoped_lock lock(m_mutex);
    // A kick changes the table.
    for (const auto clients = m_clients; const auto& [id, client] : clients) {
        if (client->status == EClientStatus::LoggedIn) continue;
        if (!client->loginDeadline) {
            client->loginDeadline = now + kLoginTime;
        } else if (now >= *client->loginDeadline) {
            kickClient(*client);
        }
    }
}

void Server::Write(TelnetClient& client, std::string_view bytes) {
    if (!client.stream->Write(AsBytes(bytes), kMaxQueued)) Drop(client);
}

void Server::Drop(TelnetClient& client) {
    const std::scoped_lock lock(m_mutex);
    client.stream->Close();
    m_clients.erase(client.id);
}

}  // namespace gamehost
