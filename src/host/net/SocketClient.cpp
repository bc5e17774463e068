#include "host/net/SocketClient.h"

#include <algorithm>
#include <cstring>

#include "host/core/DebugLoggerEx.h"
#include "host/core/Game.h"
#include "host/core/MainThreadDispatcher.h"
#include "host/net/GNetworkManager.h"
#include "host/net/IdentityOf.h"
#include "host/net/LZ77.h"
#include "host/net/ReceiveBuffers.h"

namespace gamehost {
namespace {

// The bodies are the MessagePack texts "ping" and "pong".
constexpr std::uint8_t PING_BYTE[] = {0x5A, 0x4D, 0, 0, 0, 0, 0, 0, 0, 5, 0xA4, 'p', 'i', 'n', 'g'};
constexpr std::uint8_t PONG_BYTE[] = {0x5A, 0x4D, 0, 0, 0, 0, 0, 0, 0, 5, 0xA4, 'p', 'o', 'n', 'g'};
constexpr std::string_view kCompressedMark = "\x71\x71";
constexpr std::size_t kMaxQueued = 64 << 20;

bool IsBodyOf(ByteView frame, ByteView body) {
    return std::ranges::equal(frame.subspan(NetBuffer::MessageHead::HeadSize), body);
}

void LogWriteFailure(std::error_code error) {
    DebugLoggerEx::LogError("OnWrite--->>>" + error.message());
}

}  // namespace

void SocketClient::Init() {
    const std::scoped_lock lock(m_mutex);
    if (!m_byteBuffer) m_byteBuffer = ReceiveBuffers::AllocBuffer();
}

// Connecting

void SocketClient::ConnectServer(const std::string& host, int port) {
    DebugLoggerEx::Log(Format("Connect to server {0}:{1}", host, port));
    {
        const std::scoped_lock lock(m_mutex);
        DropSocket();
        ++m_attempt;
        _connected = false;
        _host = _ip = host;
        _port = port;
        m_cause = EngineLog::ScriptCause();
    }
    const Status dialled = Dial();
    if (dialled) return;

    const std::scoped_lock lock(m_mutex);
    _lastError =
        Format("【ConnectServer连接失败】【[{0}],[{1}],[{2}]】【{3}】", _ip, host, port, dialled.Reason());
    DebugLoggerEx::LogError(_lastError + m_cause);
    Close(1001, "connect server exception");
}

Status SocketClient::Dial() {
    // Outside the lock, which the network thread must never wait long for.
    const auto addresses = ResolveHost(*_host);
    if (!addresses) return Failure{addresses.Reason()};
    if (addresses->empty()) {
        DebugLoggerEx::LogError(Format("host ({0}) invalid", _host));
        return {};
    }

    const std::scoped_lock lock(m_mutex);
    const auto isIPv4 = [](const std::string& address) { return address.find(':') == std::string::npos; };
    if (const auto first = std::ranges::find_if(*addresses, isIPv4); first != addresses->end()) _ip = *first;
    const auto stream =
        TcpStream::Connect(_ip, _port, std::bind_front(&SocketClient::OnConnect, shared_from_this(), m_attempt));
    if (!stream) return Failure{stream.Reason()};
    m_client = *stream;
    return {};
}

void SocketClient::OnConnect(Attempt attempt, std::error_code error) {
    const std::scoped_lock lock(m_mutex);
    if (attempt != m_attempt) return;
    if (error) NoteConnectFailure(error);
    if (!m_client) return;

    if (error) {
        DebugLoggerEx::LogError(
            Format("[SERVER {0}] Connect {1}:{2} failed{3}", _conn_server_name, _host, _port, m_cause));
        Post(SocketEvent::Error);
    } else if (m_byteBuffer) {
        BeginRead();
    } else {
        _lastError = Format("【网络连接异常】{0}, exception:[{1}]", Endpoints(), "there is no receive buffer");
        DebugLoggerEx::LogError(_lastError);
        DropSocket();
        Post(SocketEvent::Error);
    }
}

void SocketClient::NoteConnectFailure(std::error_code error) {
    if (error.category() != std::system_category()) {
        _lastError = Format("【socket连接异常】{0}, exception:[{1}]", Endpoints(), error.message());
        return DebugLoggerEx::LogError(_lastError + m_cause);
    }
    const char* const name = strerrorname_np(error.value());
    _lastError = Format("【socket连接失败】{0}, errCode:[{1}], socketErrCode:[{2}], exception:[{3}]", Endpoints(),
                        error.value(), name ? name : "", error.message());
    m_client ? DebugLoggerEx::LogError(_lastError + m_cause) : DebugLoggerEx::LogWarning(_lastError);
}

// Receiving

void SocketClient::BeginRead() {
    DebugLoggerEx::Log("OnConnect, begin read");
    _connected = true;
    Post(SocketEvent::Open);
    const auto self = shared_from_this();
    m_client->StartReceiving(m_byteBuffer, {.received = std::bind_front(&SocketClient::OnReceive, self, m_attempt),
                                            .ended = std::bind_front(&SocketClient::OnEnded, self, m_attempt),
                                            .writeFailed = LogWriteFailure});
}

void SocketClient::OnReceive(Attempt attempt, ByteView bytes, ReadAhead::Receipt receipt) {
    const std::scoped_lock lock(m_mutex);
    if (attempt != m_attempt || !m_client) return;
    const auto stop = m_cutter.Feed(bytes, [this](ByteView body) { OnBody(body); });
    // Dropped once the scripts have seen the messages before it.
    MainThreadDispatcher::Enqueue([receipt = std::move(receipt)] {});

    if (!stop) return OnDisconnected(DisType::Exception, "Exception: " + stop.Reason());
    if (*stop == FrameCutter::Stop::BadHead) DebugLoggerEx::LogError("Header is null");
    if (*stop == FrameCutter::Stop::AwaitsBody) DebugLoggerEx::LogSimple("Not enough, wait next package");
}

void SocketClient::OnBody(ByteView body) {
    if (!AsText(body).starts_with(kCompressedMark)) {
        const SocketEvent event = IsBodyOf(PING_BYTE, body)   ? SocketEvent::Ping
                                  : IsBodyOf(PONG_BYTE, body) ? SocketEvent::Pong
                                                              : SocketEvent::Message;
        Post(event, Bytes(body.begin(), body.end()));
    } else if (auto plain = LZ77::DecompressEx(body, kCompressedMark.size())) {
        Post(SocketEvent::Message, std::move(plain));
    } else {
        DebugLoggerEx::LogError("Recv bad lz77 compress message!!");
    }
}

// Sending

void SocketClient::Send(ByteView b) {
    NetBuffer buffer;
    buffer.WritePacket(b);
    WriteFrame(*buffer.ToBytes());
}

void SocketClient::Ping() {
    WriteFrame(PING_BYTE);
}

void SocketClient::Pong() {
    WriteFrame(PONG_BYTE);
}

void SocketClient::WriteFrame(ByteView frame) {
    const std::scoped_lock lock(m_mutex);
    if (!m_client || !_connected) return DebugLoggerEx::LogError(Format("Client {0} not connected", *this));
    if (!m_client->Write(frame, kMaxQueued)) {
        // Going on without this frame would leave a gap that neither side knows of.
        const auto error = std::make_error_code(std::errc::no_buffer_space);
        LogWriteFailure(error);
        OnEnded(m_attempt, error);
    }
}

// Closing

void SocketClient::Close(int code, const OptionalText& reason) {
    const std::scoped_lock lock(m_mutex);
    DebugLoggerEx::LogWarning(Format("Closed {0} : {1}/{2}", *this, code, reason));
    DropSocket();
    loggedIn = false;
    Post(SocketEvent::Error);
}

void SocketClient::Destory() {
    const std::scoped_lock lock(m_mutex);
    m_byteBuffer.reset();
    Close(0, "Destroy");
}

void SocketClient::OnEnded(Attempt attempt, std::error_code error) {
    const std::scoped_lock lock(m_mutex);
    if (attempt != m_attempt) return;
    error ? OnDisconnected(DisType::Exception, "Exception: " + error.message())
          : OnDisconnected(DisType::Disconnect, "bytesRead < 1");
}

void SocketClient::OnDisconnected(DisType dis, const std::string& msg) {
    // The socket's own end is then not reported again, and the callbacks already find the connection closed.
    ++m_attempt;
    _connected = false;
    Close(0, msg);
    Post(SocketEvent::Close, ToBytes(msg));
    DebugLoggerEx::LogWarning(Format("{0} closed by the server({1}), Distype={2}", *this, msg, dis));
}

void SocketClient::DropSocket() {
    if (const auto client = std::exchange(m_client, nullptr)) client->Close();
    m_cutter.Reset();
}

// Reporting

void SocketClient::Post(SocketEvent event, std::optional<Bytes> data) {
    GNetworkManager::EnqueueEvent(_conn_server_name, shared_from_this(), event, std::move(data));
}

std::string SocketClient::GetLastError() const {
    const std::scoped_lock lock(m_mutex);
    return _lastError;
}

std::string SocketClient::Endpoints() const {
    return Format("local_ip:[{0}], server:[{1}], ip:[{2}], host:[{3}], port:[{4}]", Game::LocalIP(),
                  _conn_server_name, _ip, _host, _port);
}

std::string SocketClient::ToString() const {
    const std::scoped_lock lock(m_mutex);
    return Format("{0}({1}:{2})<{3}|{4}>",
                  !m_client    ? "(Null Connection)"
                  : _connected ? ""
                               : "TCP(Not Connected)",
                  _host, _port, m_cutter.AwaitsBody() ? State::WAIT_BODY : State::WAIT_HEAD, IdentityOf(this));
}

}  // namespace gamehost
