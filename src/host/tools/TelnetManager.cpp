#include "host/tools/TelnetManager.h"

#include "base/Text.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "host/core/Log.h"
#include "host/core/LuaManager.h"
#include "host/core/MainThreadDispatcher.h"
#include "host/tools/Server.h"

namespace gamehost {
namespace {

constexpr std::size_t kDataSize = 10240;

/// What the standard streams get back, whatever scripts have done to `_oldWriter`. Set while they are mirrored.
struct OldWriters {
    StandardStream::Writer out;
    StandardStream::Writer error;
};
std::optional<OldWriters> oldWriters;

/// Gives the writer that the stream had, which still gets everything.
StandardStream::Writer Mirror(StandardStream& stream) {
    auto old = stream.SetWriter(nullptr);
    stream.SetWriter([old, mirror = TelnetManager::_telnetWriter,
                      weak = std::weak_ptr(TelnetManager::_telnetServer)](std::string_view text) {
        if (const auto server = weak.lock(); server && mirror) mirror->Write(*server, text);
        if (old) old(text);
    });
    return old;
}

void HandleLogin(Server& server, TelnetClient& client, bool isRight) {
    if (!isRight) return server.kickClient(client);
    if (client.status == EClientStatus::Guest) {
        client.status = EClientStatus::Authenticating;
        return server.sendMessageToClient(client, "\r\nPassword: ");
    }
    client.status = EClientStatus::LoggedIn;
    server.clearClientScreen(client);
    server.sendMessageToClient(client, "Successfully authenticated.\r\n > ");
}

/// The game's scripts define `prettytostring` and `dispatch_co`.
std::string ScriptText(std::string line) {
    if (line.starts_with('`') || line.starts_with('\''))
        line = Format("print(prettytostring({0}))", line.substr(1));
    return line.empty() ? line : Format("dispatch_co(function() {0} end)", line);
}

/// The word is easily typed once too often. A line runs masked too, so that no error of it, wherever the game's
/// routines log it, can quote the word.
std::string Masked(std::string_view text, const std::string& word) {
    return Replace(text, word, "***");
}

void HandleCommand(Server& server, TelnetClient& client, const std::string& line) {
    if (line == "exit" || line == ".") return server.kickClient(client);
    if (line == "cls") {
        server.clearClientScreen(client);
        return server.sendMessageToClient(client, Server::CURSOR);
    }
    server.sendMessageToClient(client, "\r\n > ");
    MainThreadDispatcher::Enqueue(
        [text = ScriptText(line)] { LuaManager::Instance()->DoString(text, "TelnetConsole"); });
}

void AttachHandlers(Server& server, const std::string& word) {
    server.ClientConnected = [&server](TelnetClient& client) {
        Log::Info("CONNECTED: {0}", client);
        server.sendMessageToClient(client, "Telnet Server\r\nLogin: ");
    };
    server.ClientDisconnected = [](TelnetClient& client) { Log::Info("DISCONNECTED: {0}", client); };
    server.MessageReceived = [&server, word](TelnetClient& client, const std::string& line) {
        if (client.status != EClientStatus::LoggedIn) return HandleLogin(server, client, line == word);
        const std::string masked = Masked(line, word);
        Log::Info("MESSAGE: {0}", masked);
        HandleCommand(server, client, masked);
    };
}

}  // namespace

void TelnetManager::TelnetWriter::Write(Server& server, std::string_view text) {
    if (text.size() > 1 && !text.ends_with('\n')) return server.sendMessageToAll(text);
    const std::scoped_lock lock(m_mutex);
    for (const char character : text) {
        m_line += character;
        if (character != '\n') continue;
        m_line.erase(m_line.find_last_not_of(Server::END_LINE) + 1);
        server.sendMessageToAll(std::exchange(m_line, {}));
    }
}

void TelnetManager::OnCreate() {
    s_instance = this;
    _telnetWriter = std::make_shared<TelnetWriter>();
}

void TelnetManager::OnFrame() {
    // Real time: under a fixed step the frames may run far faster than a person types.
    if (_telnetServer) _telnetServer->kickLateGuests(Time::RealNow());
}

std::string TelnetManager::LoginWord() {
    return Settings::FromEnvironment("login_word").value_or("");
}

Status TelnetManager::StartTelnet(int port) {
    StopTelnet();
    const std::string word = LoginWord();
    if (word.empty()) {
        EngineLog::Error("The telnet console needs a login word: set GAMEHOST_LOGIN_WORD");
        return {};
    }

    const auto server = std::make_shared<Server>(Settings::Get("telnet_address", "0.0.0.0"), port, kDataSize);
    server->secret = word;
    AttachHandlers(*server, word);
    if (Status started = server->start(); !started) return started;

    _telnetServer = server;
    oldWriters = {Mirror(StandardStream::Out()), Mirror(StandardStream::Error())};
    _oldWriter = std::make_shared<OldWriter>(oldWriters->out);
    EngineLog::Info("Start telnet on {0}", server->Port());
    return {};
}

void TelnetManager::StopTelnet() {
    const auto server = std::exchange(_telnetServer, nullptr);
    if (server) server->stop();
    if (const auto writers = std::exchange(oldWriters, std::nullopt)) {
        StandardStream::Out().SetWriter(writers->out);
        StandardStream::Error().SetWriter(writers->error);
        EngineLog::Info("Stop telnet");
    }
}

}  // namespace gamehost
